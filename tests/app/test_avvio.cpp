// The clock at its limit and the two information boxes.
#include "programma_prova.h"

#include <gtest/gtest.h>

namespace tarsola {
namespace {

TEST(Orologio, TheClockStopsAt32767Minutes59SecondsAndStaysThere) {
    ProgrammaProva t;
    t.f.minuti = 32767;
    t.f.secondi = 57;
    t.p.schermo.tick(t.f.Timer1);
    EXPECT_EQ(t.f.oraggiornata.testo(), u"Min.  32767  sec.  58");
    for (int i = 0; i < 3; ++i) {
        t.p.schermo.tick(t.f.Timer1);
        EXPECT_EQ(t.f.minuti, 32767);
        EXPECT_EQ(t.f.secondi, 59);
        EXPECT_EQ(t.f.oraggiornata.testo(), u"Min.  32767  sec.  59");
    }
}

TEST(Informazioni, OneLineWithTheBuildTextsAndTheMailAddress) {
    ProgrammaProva t;
    t.click(t.f.informazioni);
    t.click(t.f.posta);
    ASSERT_EQ(t.messaggi.testi.size(), 2u);
    const std::u16string& info = t.messaggi.testi[0];
    EXPECT_EQ(info.find(u'\n'), std::u16string::npos);
    EXPECT_NE(info.find(u"Progetto Zelmora"), std::u16string::npos);
    EXPECT_NE(info.find(u"Autore"), std::u16string::npos);
    EXPECT_NE(info.find(u"sito"), std::u16string::npos);
    EXPECT_EQ(t.messaggi.testi[1], u"E-mail: posta");
}

}  // namespace
}  // namespace tarsola

namespace tarsola {
namespace {

// A message box left open while the clock runs on: every tick held back runs once the box
// is closed, and the window is told of the clock's label once, not once a tick.
TEST(Orologio, TicksHeldBackByAMessageBoxCatchUpExactlyAndRepaintOnce) {
    struct Scatola : Dialoghi {
        Programma* p = nullptr;
        int tick = 0;
        void messaggio(const std::u16string&) override {
            for (int i = 0; i < tick; ++i) p->schermo.tick(p->f1.Timer1);
        }
    };
    struct Vista : Osservatore {
        const Controllo* orologio = nullptr;
        int volte = 0;
        void controlloCambiato(const Controllo& c, Proprieta p) override {
            if (&c == orologio && p == Proprieta::Testo) ++volte;
        }
    };
    ProgrammaProva t;
    Scatola scatola;
    scatola.p = &t.p;
    scatola.tick = 3 * 24 * 3600;  // a box left open over a long weekend
    t.p.schermo.impostaDialoghi(&scatola);
    Vista vista;
    vista.orologio = &t.f.oraggiornata;
    t.p.schermo.impostaOsservatore(&vista);
    t.click(t.f.informazioni);
    EXPECT_EQ(t.f.minuti, 4320);
    EXPECT_EQ(t.f.secondi, 0);
    EXPECT_EQ(t.f.oraggiornata.testo(), u"Min.  4320  sec.  0");
    EXPECT_EQ(vista.volte, 1);
    t.p.schermo.impostaOsservatore(nullptr);
}

}  // namespace
}  // namespace tarsola
