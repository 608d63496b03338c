// What the counting bars cost the view: every key in the copy box draws each row twice,
// and a copy error three times. Drawn again, a row looks the same, so only the view's
// notifications tell how often it was drawn.
#include "programma_prova.h"
#include "risolvi.h"
#include "testo.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

namespace tarsola {
namespace {

struct ContaDisegni : Osservatore {
    std::map<const Controllo*, int> volte;
    void controlloCambiato(const Controllo& c, Proprieta p) override {
        if (p == Proprieta::Disegno) ++volte[&c];
    }
};

// Drawing a row of n bars again, on top of itself, moves each bar to the top of the
// picture: n notifications, none for a lone bar already on top.
int perFila(int barre) { return barre > 1 ? barre : 0; }

TEST(Barre, EachKeyInTheCopyBoxDrawsEachRowTwiceAndAnErrorThreeTimes) {
    ProgrammaProva t;
    risolviProblema(t.p, t.f.COMitaliano, t.f.Option7);
    ASSERT_TRUE(t.f.stampa.visibile());
    ASSERT_GT(t.f.numero1, 1);  // the seeded draw at level 16 gives rows worth counting
    ASSERT_GT(t.f.numero2, 1);
    t.click(t.f.scrivotesto);
    ContaDisegni conta;
    t.p.schermo.impostaOsservatore(&conta);

    t.p.schermo.carattere(t.p.modulo.testoProblema[0]);  // right
    // Two passes from the key press, one from the change handling.
    EXPECT_EQ(conta.volte[&t.f.Picture1], (2 + 1) * perFila(t.f.numero1));
    EXPECT_EQ(conta.volte[&t.f.Picture2], (2 + 1) * perFila(t.f.numero2));

    conta.volte.clear();
    t.p.schermo.carattere(U'#');  // a slip, undone
    EXPECT_EQ(t.p.modulo.numeroErrori, 1);
    // Two from the key press; three from the change handling: the nested pass that cuts the
    // copy back, the error's own, and the outer pass's.
    EXPECT_EQ(conta.volte[&t.f.Picture1], (2 + 3) * perFila(t.f.numero1));
    EXPECT_EQ(conta.volte[&t.f.Picture2], (2 + 3) * perFila(t.f.numero2));
    t.p.schermo.impostaOsservatore(nullptr);
}

}  // namespace
}  // namespace tarsola

namespace tarsola {
namespace {

// A screen reader hears what a picture shows now, in the language chosen now.
TEST(Barre, APictureIsNamedByWhatItShowsNowInTheLanguageChosenNow) {
    ProgrammaProva t;
    Form1& f = t.f;
    t.click(f.COMitaliano);
    t.click(f.Option4);
    t.click(f.avanzamento);
    EXPECT_EQ(f.Picture1.nomeAccessibile(), utf16(std::to_string(f.numero1)) + u" barre");
    EXPECT_EQ(f.Picture2.nomeAccessibile(), u"nessuna barra");  // the second row comes later
    t.click(f.ZERO);
    EXPECT_EQ(f.Picture1.nomeAccessibile(), u"nessuna barra");
    const std::pair<Controllo*, const char16_t*> menu[] = {
        {&f.inglesesi, u"no bars"}, {&f.spagnolosi, u"ninguna barra"}, {&f.francesesi, u"aucune barre"}};
    for (const auto& [comando, vuota] : menu) {
        t.click(*comando);
        EXPECT_EQ(f.Picture1.nomeAccessibile(), vuota);
        EXPECT_EQ(f.Picture2.nomeAccessibile(), vuota);
        t.click(f.ZERO);  // the menu is usable again
    }
    t.click(f.inglesesi);
    t.click(f.Option4);
    t.click(f.avanzamento);
    t.click(f.inizio);
    EXPECT_EQ(f.Picture1.nomeAccessibile(), u"bars covered");
    t.click(f.ZERO);
    t.click(f.italianosi);
    EXPECT_EQ(f.Picture1.nomeAccessibile(), u"nessuna barra");
}

// One bar is said in the singular, in each language; more in the plural.
TEST(Barre, OneBarIsSaidInTheSingular) {
    struct Caso {
        const char* lingua;
        const char16_t* una;
        const char16_t* due;
    };
    const Caso casi[] = {{"COMitaliano", u"1 barra", u"2 barre"},
                         {"COMFRANCESE", u"1 barre", u"2 barres"},
                         {"ComINGLESE", u"1 bar", u"2 bars"},
                         {"ComSPAGNOLO", u"1 barra", u"2 barras"}};
    for (const Caso& c : casi) {
        ProgrammaProva t;
        Form1& f = t.f;
        t.click(t.p.form1[c.lingua]);
        f.numero1 = 1;
        f.disegnaPrimaFila();
        EXPECT_EQ(f.Picture1.nomeAccessibile(), c.una);
        f.numero2 = 2;
        f.disegnaSecondaFila();
        EXPECT_EQ(f.Picture2.nomeAccessibile(), c.due);
    }
}

// A problem is open, for a screen that must not dim meanwhile, from AHEAD through the
// counting and the copy, until HOME covers the bars or ZERO clears them (ZERO during the
// copy leaves them in sight, as written).
TEST(Barre, AProblemIsOpenWhileItsBarsAreInSight) {
    ProgrammaProva t;
    EXPECT_FALSE(t.f.problemaAperto());
    t.click(t.f.COMitaliano);
    t.click(t.f.Option4);
    EXPECT_FALSE(t.f.problemaAperto());
    t.click(t.f.avanzamento);
    EXPECT_TRUE(t.f.problemaAperto());
    t.click(t.f.inizio);
    EXPECT_FALSE(t.f.problemaAperto());
    risolviProblema(t.p, t.f.COMitaliano, t.f.Option4);
    t.click(t.f.scrivotesto);
    t.p.schermo.carattere(t.p.modulo.testoProblema[0]);
    EXPECT_TRUE(t.f.problemaAperto());

    ProgrammaProva zero;
    zero.click(zero.f.COMitaliano);
    zero.click(zero.f.Option4);
    zero.click(zero.f.avanzamento);
    EXPECT_TRUE(zero.f.problemaAperto());
    zero.click(zero.f.ZERO);
    EXPECT_FALSE(zero.f.problemaAperto());
}

}  // namespace
}  // namespace tarsola
