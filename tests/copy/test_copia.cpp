// The copy check under random editing: whatever is typed, deleted, moved or pasted into
// the copy box, after every complete change handling the copy is a beginning of the
// statement, the shared variables describe that copy, and every error is counted once.
#include "programma_prova.h"
#include "risolvi.h"
#include "testo.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace tarsola {
namespace {

// Solves a problem and opens the copy box.
void preparaCopia(ProgrammaProva& t) {
    risolviProblema(t.p, t.f.COMitaliano, t.f.Option7);
    t.click(t.f.scrivotesto);
    ASSERT_EQ(t.p.schermo.focus(), &t.f.storia2);
}

TEST(Copia, RandomEditingAlwaysLeavesABeginningOfTheStatement) {
    ProgrammaProva t;
    preparaCopia(t);
    Schermo& s = t.p.schermo;
    const std::u16string& modello = t.p.modulo.testoProblema;
    s.carattere(modello[0]);  // from the first change on, the variables describe the copy
    const std::u16string stranieri = u"xXàÈ\t\U0001F600\u200F\u0301";
    std::mt19937 g(7);
    auto caso = [&](int n) { return static_cast<int>(g() % static_cast<unsigned>(n)); };
    int errori = 0;
    for (int passo = 0; passo < 20000; ++passo) {
        const std::u16string prima = t.f.storia2.testo();
        const std::int16_t erroriPrima = t.p.modulo.numeroErrori;
        const int scelta = caso(10);
        // After an error, or a Tab typed, the child clicks back into the copy box.
        if (s.focus() != &t.f.storia2 && t.f.storia2.abilitato()) s.click(t.f.storia2);
        const std::string focusPrima = s.focus() ? s.focus()->nome : "null";
        if (scelta < 4) {
            // Mostly the right next character, sometimes another.
            const std::size_t k = prima.size();
            const char16_t giusto = k < modello.size() ? modello[k] : u'.';
            s.carattere(caso(4) ? giusto : stranieri[static_cast<std::size_t>(caso(int(stranieri.size())))]);
        } else if (scelta == 4) {
            const Tasto tasti[] = {Tasto::Backspace, Tasto::Delete, Tasto::Left, Tasto::Right,
                                   Tasto::Home,      Tasto::End,    Tasto::Enter};
            s.tasto(tasti[caso(7)]);
        } else if (scelta == 5) {
            s.caretUtente(caso(static_cast<int>(prima.size()) + 2));
        } else if (scelta == 6) {
            // A piece of the statement, maybe the right one, maybe not.
            const std::size_t da = caso(2) ? prima.size() : static_cast<std::size_t>(caso(int(modello.size())));
            s.incolla(modello.substr(std::min(da, modello.size()), static_cast<std::size_t>(caso(12))));
        } else if (scelta == 7) {
            s.incolla(u"a\nb\r\nc\U0001F600");
        } else if (scelta == 8 && !t.f.storia2.abilitato()) {
            // A finished copy: start again on the same problem.
            t.f.storia2.impostaTesto(u"");
            t.f.storia2.abilita();
            t.f.storia2.prendiFocus();
        } else {
            s.tasto(Tasto::Backspace);
        }
        const std::u16string& copia = t.f.storia2.testo();
        SCOPED_TRACE("step " + std::to_string(passo) + ", choice " + std::to_string(scelta) + ": " + utf8(prima) +
                     " -> " + utf8(copia) + " focus " + focusPrima + " errors " + std::to_string(erroriPrima) + " -> " +
                     std::to_string(t.p.modulo.numeroErrori));
        ASSERT_EQ(modello.compare(0, copia.size(), copia), 0);
        ASSERT_LE(copia.size(), modello.size());
        EXPECT_EQ(t.f.copia.prefissoGiusto, copia);
        EXPECT_EQ(t.f.copia.lunghezzaScritta, static_cast<std::int16_t>(copia.size()));
        EXPECT_EQ(t.f.copia.caratteriMancanti, static_cast<std::int16_t>(modello.size() - copia.size()));
        EXPECT_LE(t.p.modulo.numeroErrori - erroriPrima, 1);
        errori += t.p.modulo.numeroErrori - erroriPrima;
        if (t.p.modulo.numeroErrori != erroriPrima) EXPECT_EQ(s.attiva(), &t.p.form3);
        if (copia.size() == modello.size()) EXPECT_FALSE(t.f.storia2.abilitato());
    }
    EXPECT_GT(errori, 100);
    EXPECT_EQ(errori, t.p.modulo.numeroErrori);
}

TEST(Copia, ErrorsPast32767StayAt32767) {
    ProgrammaProva t;
    preparaCopia(t);
    Schermo& s = t.p.schermo;
    t.p.modulo.numeroErrori = 32766;
    for (int i = 0; i < 3; ++i) {
        s.clickFinestra(t.p.form1);
        s.carattere(U'#');
    }
    EXPECT_EQ(t.p.modulo.numeroErrori, 32767);
    EXPECT_EQ(t.f.erroritesto.testo(), u"Errori  32767");
}

TEST(Copia, AMegabyteOfPasteIsOneErrorAndTheWindowShowsItAll) {
    ProgrammaProva t;
    preparaCopia(t);
    const std::u16string& modello = t.p.modulo.testoProblema;
    const std::u16string mega(1 << 20, u'w');
    t.p.schermo.incolla(mega);
    // A copy longer than the model is cut back to the model's first L - 1 characters.
    EXPECT_EQ(t.f.storia2.testo(), modello.substr(0, modello.size() - 1));
    EXPECT_EQ(t.f.copia.lunghezzaScritta, static_cast<std::int16_t>(modello.size() - 1));
    EXPECT_EQ(t.p.modulo.numeroErrori, 1);
    EXPECT_EQ(t.p.f3.Text1.testo(), mega);
    EXPECT_EQ(t.f.storia2.abilitato(), true);
}

TEST(Copia, ALetterOutsideTheBasicPlaneCountsAsOneCharacter) {
    EXPECT_EQ(lunghezzaCaratteri(u"a\U0001F600b"), 3);
    EXPECT_EQ(primiCaratteri(u"a\U0001F600b", 2), u"a\U0001F600");
    EXPECT_EQ(primiCaratteri(u"ab", -1), u"");
    EXPECT_EQ(lunghezzaCaratteri(std::u16string(40000, u'a')), 32767);
    // A wrong letter outside the plane, typed after a right beginning, is cut back to that beginning.
    ProgrammaProva t;
    preparaCopia(t);
    t.p.schermo.carattere(t.p.modulo.testoProblema[0]);
    t.p.schermo.carattere(U'\U0001F600');
    EXPECT_EQ(t.f.storia2.testo(), t.p.modulo.testoProblema.substr(0, 1));
    EXPECT_EQ(t.f.storia2.caret(), 1);
}

}  // namespace
}  // namespace tarsola
