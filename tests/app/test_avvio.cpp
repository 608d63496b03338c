// The clock at its limit and the two information boxes.
#include "programma_prova.h"

#include <gtest/gtest.h>

namespace tarsola {
namespace {

TEST(Orologio, MinutesStayAt32767InsteadOfWrapping) {
    ProgrammaProva t;
    t.f.minuti = 32767;
    t.f.secondi = 59;
    t.p.schermo.tick(t.f.Timer1);
    EXPECT_EQ(t.f.minuti, 32767);
    EXPECT_EQ(t.f.secondi, 0);
    EXPECT_EQ(t.f.oraggiornata.testo(), u"Min.  32767  sec.  0");
    t.p.schermo.tick(t.f.Timer1);
    EXPECT_EQ(t.f.oraggiornata.testo(), u"Min.  32767  sec.  1");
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
