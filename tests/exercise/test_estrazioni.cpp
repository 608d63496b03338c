// The random draws: topics from the word lists and the quantities of each level.
#include "lingue.h"
#include "numeri.h"
#include "programma_prova.h"

#include <gtest/gtest.h>

#include <map>

namespace tarsola {
namespace {

// Seven multiples of 3 lie between 3 and 21, so 14000 draws should give each about 2000. The check
// allows 2000 / 8 = 250 either way, about six standard deviations, so chance alone hardly ever
// fails it.
TEST(Argomento, OnlyEveryThirdIndexFrom3To21WithEqualChances) {
    ProgrammaProva t;
    t.p.schermo.click(t.f.COMitaliano);
    std::map<int, int> conti;
    const int prove = 14000;
    for (int i = 0; i < prove; ++i) {
        t.f.scelgoargomento();
        ++conti[t.f.indiceArgomento];
    }
    ASSERT_EQ(conti.size(), 7u);
    for (const auto& [indice, n] : conti) {
        EXPECT_EQ(indice % 3, 0);
        EXPECT_GE(indice, 3);
        EXPECT_LE(indice, 21);
        EXPECT_NEAR(n, prove / 7, prove / 7 / 8) << indice;
    }
}

TEST(Argomento, FrenchJuiceTopicComesUpTwiceAsOften) {
    ProgrammaProva t;
    t.p.schermo.click(t.f.COMFRANCESE);
    int jus = 0, bonbons = 0;
    for (int i = 0; i < 14000; ++i) {
        t.f.scelgoargomento();
        if (t.p.modulo.oggetto == u" JUS") {
            EXPECT_EQ(t.p.modulo.qualitaPrima, u" AUX POMMES");
            EXPECT_EQ(t.p.modulo.qualitaSeconda, u" AUX POIRES");
            ++jus;
        }
        if (t.p.modulo.oggetto == u" BONBONS") ++bonbons;
    }
    // About 4000 against 2000 is expected. Without the cast, 3990 / 2010 would be 1 in whole
    // numbers and fail. If bonbons stayed 0, the quotient would be infinite or not a number, and
    // the check would fail too.
    EXPECT_NEAR(static_cast<double>(jus) / bonbons, 2.0, 0.25);
}

struct CasoTopic {
    const ListaParole* lista;
    int indice;
    std::u16string oggetto, prima, seconda;
};

TEST(Argomento, EntriesAreUpperCasedWithTheirSpaces) {
    const CasoTopic casi[] = {
        {&listaSpagnolo, 12, u" LATAS", u" THE ", u" NARANJADA"},
        {&listaFrancese, 15, u" SUCETTES", u" AUX FRAISES", u" D'ORANGE"},
        {&listaInglese, 3, u" FREEZE TO YOU", u" TO THE LEMON", u" THE STRAWBERRY"},
        {&listaItaliano, 21, u" GHIACCIOLI", u" ALLA MENTA", u" AL LIMONE"},
    };
    for (const auto& caso : casi) {
        CasualeConCoda coda;
        Programma p(28800, 16200, coda);
        // The list goes straight into parole, with no click on a language button, so the outcome
        // rests on this list and the one queued draw.
        p.f1.parole.assign(caso.lista->begin(), caso.lista->end());
        // r x 23 + 1 has the whole part of the wanted index.
        coda.accoda((caso.indice - 1 + 0.5) / 23);
        // For index 12 the draw is 11.5 / 23 = 0.5, and 0.5 x 23 + 1 = 12.5, whose whole part is
        // 12. The added half keeps a rounding error from slipping to 11.
        p.f1.scelgoargomento();
        EXPECT_EQ(p.f1.indiceArgomento, caso.indice);
        EXPECT_EQ(p.modulo.oggetto, caso.oggetto);
        EXPECT_EQ(p.modulo.qualitaPrima, caso.prima);
        EXPECT_EQ(p.modulo.qualitaSeconda, caso.seconda);
    }
}

TEST(Quantita, EachLevelDrawsItsThreeLargestFirstNumbersAndAnySecondEqually) {
    for (std::int16_t livello = 3; livello <= 8; ++livello) {
        ProgrammaProva t;
        t.click(t.f.COMitaliano);
        t.f.valoreLivello = livello;
        // Called before the first click on avanzamento and again at the end of each round; the
        // quantities are read in between, while they are still those of the click.
        t.f.scelgoNumero();
        std::map<int, int> primi, secondi;
        const int prove = 3000;
        for (int i = 0; i < prove; ++i) {
            t.click(t.f.avanzamento);
            ++primi[t.f.numero1];
            ++secondi[t.f.numero2];
            ASSERT_EQ(t.f.somma, t.f.numero1 + t.f.numero2);
            t.f.scelgoNumero();
        }
        ASSERT_EQ(primi.size(), 3u) << livello;
        EXPECT_EQ(primi.begin()->first, livello - 2);
        for (const auto& [n, volte] : primi) EXPECT_NEAR(volte, prove / 3, prove / 3 / 6) << livello << " " << n;
        ASSERT_EQ(secondi.size(), static_cast<std::size_t>(livello));
        EXPECT_EQ(secondi.begin()->first, 1);
        // The expected count shrinks as the level grows: 1000 give or take 250 at level 3, 375
        // give or take 93 at level 8.
        for (const auto& [n, volte] : secondi)
            EXPECT_NEAR(volte, prove / livello, prove / livello / 4) << livello << " " << n;
    }
}

}  // namespace
}  // namespace tarsola
