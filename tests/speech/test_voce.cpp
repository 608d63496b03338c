// Reading aloud through the model: which words a copy has just completed, and what the
// window's close and turning reading off stop.
#include "lettore.h"
#include "programma_prova.h"
#include "risolvi.h"

#include <gtest/gtest.h>

#include <string>

namespace tarsola {
namespace {

TEST(paroleCopiate, GivesTheWordsWhoseLastLetterTheCopyHasJustReached) {
    struct Caso {
        const char16_t* modello;
        int da, a;
        const char16_t* attese;
    };
    const Caso casi[] = {
        {u"Nella tarsola ci sono: TORTE", 0, 4, u""},  // a word not yet whole
        {u"Nella tarsola ci sono: TORTE", 0, 5, u"Nella"},
        {u"Nella tarsola ci sono: TORTE", 5, 6, u""},        // the space after it
        {u"Nella tarsola ci sono: TORTE", 20, 21, u"sono"},  // the colon is not read
        {u"Nella tarsola ci sono: TORTE", 21, 22, u""},
        {u"Nella tarsola ci sono: TORTE", 0, 21, u"Nella tarsola ci sono"},  // pasted at once
        {u"Nella tarsola ci sono: TORTE", 23, 28, u"TORTE"},                 // the statement's end
        {u"Nella tarsola ci sono: TORTE", 23, 99, u"TORTE"},                 // a copy longer than the model
        {u"GRANDI 3, PICCOLE 5.", 7, 8, u"3"},                               // a number is a word
        {u"GRANDI 3, PICCOLE 5.", 18, 20, u"5"},
        {u"  Osserva l'errore N.", 0, 18, u"Osserva l'errore"},  // an apostrophe inside a word
        {u"In todo\u00a0yo tengo\u2026", 0, 16, u"In todo yo tengo"},
        {u"\u00bfY yo? \u00a1S\u00ed!", 0, 10, u"Y yo S\u00ed"},
        {u"PAN \U0001F35E 3", 0, 5, u"PAN \U0001F35E"},  // one character, two units
        {u"....", 0, 4, u""},
        {u"", 0, 3, u""},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(paroleCopiate(c.modello, c.da, c.a), c.attese)
            << "from " << c.da << " to " << c.a << " in \"" << std::string(c.modello, c.modello + 8) << "...\"";
}

struct ConVoce : ProgrammaProva {
    LettoreRegistrato voce;
    ConVoce() { f.impostaLettore(&voce); }
};

TEST(LetturaAdAltaVoce, TheWindowsCloseStopsAReadingUnderWay) {
    ConVoce t;
    risolviProblema(t.p, t.f.COMitaliano, t.f.Option4);
    ASSERT_EQ(t.voce.richieste().size(), 1u);
    EXPECT_EQ(t.voce.richieste()[0].testo, t.p.modulo.testoProblema);
    t.p.schermo.chiudi(t.p.form1);
    EXPECT_TRUE(t.p.schermo.terminato());
    ASSERT_EQ(t.voce.richieste().size(), 2u);
    EXPECT_TRUE(t.voce.richieste()[1].taci);
}

TEST(LetturaAdAltaVoce, AWindowClosedWithNothingSaidStopsNothing) {
    ConVoce t;
    t.click(t.f.COMitaliano);
    t.p.schermo.chiudi(t.p.form1);
    EXPECT_TRUE(t.voce.richieste().empty());
}

TEST(LetturaAdAltaVoce, TurnedOffItStopsAndSaysNothingMore) {
    ConVoce t;
    risolviProblema(t.p, t.f.COMitaliano, t.f.Option4);
    t.f.impostaLettore(nullptr);
    t.click(t.f.storia);
    t.click(t.f.scrivotesto);
    for (const char16_t c : t.p.modulo.testoProblema.substr(0, 12)) t.p.schermo.carattere(c);
    ASSERT_EQ(t.voce.richieste().size(), 2u);
    EXPECT_TRUE(t.voce.richieste()[1].taci);
    EXPECT_FALSE(t.f.leggeAdAltaVoce());
}

}  // namespace
}  // namespace tarsola
