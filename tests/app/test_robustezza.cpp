// Bad and big inputs through the whole program, each with the result the rules give it:
// huge pastes at every stage, odd characters, numbers at the edges of a double, and
// tens of thousands of problems, language choices and copy errors.
#include "numeri.h"
#include "programma_prova.h"
#include "risolvi.h"
#include "testo.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace tarsola {
namespace {

constexpr std::size_t unMega = std::size_t{1} << 20;

// The four places where a child types, each reached the way a child reaches it.
enum class Stadio { PrimoNumero, SecondoNumero, Totale, Copia };

void portaA(ProgrammaProva& t, Stadio stadio) {
    Schermo& s = t.p.schermo;
    Form1& f = t.f;
    t.click(f.COMitaliano);
    t.click(f.Option4);
    t.click(f.avanzamento);
    if (stadio == Stadio::PrimoNumero) return;
    for (const char c : std::to_string(f.numero1)) s.carattere(static_cast<char32_t>(c));
    if (stadio == Stadio::SecondoNumero) return;
    for (const char c : std::to_string(f.numero2)) s.carattere(static_cast<char32_t>(c));
    if (stadio == Stadio::Totale) return;
    for (const char c : std::to_string(f.numero1 + f.numero2)) s.carattere(static_cast<char32_t>(c));
    t.click(f.controlla);
    t.click(f.scrivotesto);
}

struct CasoIncolla {
    Stadio stadio;
    std::size_t unita;
};

class IncollaEnorme : public ::testing::TestWithParam<CasoIncolla> {};

std::string nomeCaso(const ::testing::TestParamInfo<CasoIncolla>& info) {
    const char* stadi[] = {"FirstNumber", "SecondNumber", "Total", "Copy"};
    return std::string(stadi[static_cast<int>(info.param.stadio)]) + "_" + std::to_string(info.param.unita / unMega) +
           "MB";
}

TEST_P(IncollaEnorme, TheBoxFollowsItsRules) {
    const auto [stadio, unita] = GetParam();
    ProgrammaProva t;
    Form1& f = t.f;
    portaA(t, stadio);
    const std::u16string enorme(unita, u'7');
    t.p.schermo.incolla(enorme);
    switch (stadio) {
        case Stadio::PrimoNumero:
        case Stadio::SecondoNumero: {
            // A wrong quantity is taken away at once, and the child stays there.
            Controllo& casella = stadio == Stadio::PrimoNumero ? f.numeroG1 : f.numeroG2;
            EXPECT_EQ(casella.testo(), u"");
            EXPECT_EQ(t.p.schermo.focus(), &casella);
            EXPECT_FALSE(f.totale.abilitato());
            break;
        }
        case Stadio::Totale:
            // A total too large for 16 bits is kept as typed and judged as 32767: wrong.
            EXPECT_EQ(f.totale.testo().size(), unita);
            EXPECT_EQ(f.totaleScritto, 32767);
            t.click(f.controlla);
            EXPECT_EQ(f.totale.testo(), u"");
            EXPECT_FALSE(f.scrivotesto.visibile());
            break;
        case Stadio::Copia:
            // One error, counted and shown once; the copy is cut back to a beginning.
            EXPECT_EQ(t.p.modulo.numeroErrori, 1);
            EXPECT_TRUE(t.p.form3.mostrata);
            EXPECT_TRUE(t.p.modulo.testoProblema.starts_with(f.storia2.testo()));
            EXPECT_LT(f.storia2.testo().size(), t.p.modulo.testoProblema.size());
            EXPECT_EQ(t.p.modulo.testoCopiato.size(), unita);
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(
    OgniStadio, IncollaEnorme,
    ::testing::Values(CasoIncolla{Stadio::PrimoNumero, unMega}, CasoIncolla{Stadio::PrimoNumero, 10 * unMega},
                      CasoIncolla{Stadio::SecondoNumero, unMega}, CasoIncolla{Stadio::SecondoNumero, 10 * unMega},
                      CasoIncolla{Stadio::Totale, unMega}, CasoIncolla{Stadio::Totale, 10 * unMega},
                      CasoIncolla{Stadio::Copia, unMega}, CasoIncolla{Stadio::Copia, 10 * unMega}),
    nomeCaso);

TEST(NumeriAiBordi, TheTotalIsJudgedOnItsSixteenBitValue) {
    // Pasted into the total box (no key press), then checked.
    const std::pair<const char16_t*, std::int16_t> casi[] = {
        {u"1E400", 32767}, {u"&HFFFFFFFFFFFF", 32767}, {u"1D308", 32767}, {u"-0", 0},
        {u"1E-400", 0},    {u"-1E400", -32768},        {u"٣", 0},
    };
    for (const auto& [testo, atteso] : casi) {
        ProgrammaProva t;
        portaA(t, Stadio::Totale);
        t.p.schermo.incolla(testo);
        EXPECT_EQ(t.f.totaleScritto, atteso) << utf8(testo);
        t.click(t.f.controlla);
        EXPECT_EQ(t.f.totale.testo(), u"") << utf8(testo);  // wrong: the box empties for another try
    }
}

TEST(CaratteriStrani, InTheCopyBoxEachIsOneErrorAndTheCopyStaysABeginning) {
    // A right-to-left mark, a combining accent, an emoji (two UTF-16 units), a lone surrogate.
    const std::u16string casi[] = {u"\u200F", u"\u0301", u"\U0001F600", std::u16string(1, char16_t(0xD800))};
    for (const std::u16string& strano : casi) {
        ProgrammaProva t;
        portaA(t, Stadio::Copia);
        Form1& f = t.f;
        const std::u16string& modello = t.p.modulo.testoProblema;
        t.p.schermo.incolla(modello.substr(0, 3));
        t.p.schermo.incolla(strano);
        EXPECT_EQ(t.p.modulo.numeroErrori, 1) << utf8(strano);
        EXPECT_EQ(f.storia2.testo(), modello.substr(0, 3)) << utf8(strano);  // the wrong letter goes
        EXPECT_EQ(t.p.modulo.testoCopiato, modello.substr(0, 3) + strano);
    }
}

TEST(CaratteriStrani, ControlCharactersAndLoneSurrogatesTypeNothingInANumberBox) {
    ProgrammaProva t;
    portaA(t, Stadio::PrimoNumero);
    Schermo& s = t.p.schermo;
    for (const char32_t c :
         {char32_t(0), char32_t(7), char32_t(0x7F), char32_t(0xD800), char32_t(0xDFFF), char32_t(0x110000)})
        s.carattere(c);
    EXPECT_EQ(t.f.numeroG1.testo(), u"");
    s.incolla(std::u16string(u"\0\x01\x1B", 3));
    EXPECT_EQ(t.f.numeroG1.testo(), u"");
    EXPECT_EQ(t.p.modulo.numeroErrori, 0);
}

// Tens of thousands of the same act: every count stops at 32767 and the program goes on.
TEST(Ripetizioni, FortyThousandProblems) {
    ProgrammaProva t;
    Form1& f = t.f;
    for (int i = 0; i < 40000; ++i) {
        risolviProblema(t.p, f.COMitaliano, f.Option2);
        t.click(f.altroproblema);
    }
    EXPECT_EQ(f.numeroProblema, 32767);
    EXPECT_EQ(f.NumProblema.testo(), f.testoProblemaN + u" 32767");
    risolviProblema(t.p, f.COMitaliano, f.Option2);
    EXPECT_TRUE(f.scrivotesto.visibile());
}

TEST(Ripetizioni, FortyThousandLanguageChoices) {
    ProgrammaProva t;
    Form1& f = t.f;
    Controllo* lingue[] = {&f.italianosi, &f.francesesi, &f.inglesesi, &f.spagnolosi};
    t.click(f.COMitaliano);  // the first choice; then the menu's, each after ZERO
    for (int i = 0; i < 40000; ++i) {
        t.click(f.ZERO);
        t.click(*lingue[i % 4]);
    }
    EXPECT_EQ(f.scelteLingua, 32767);
    risolviProblema(t.p, f.COMitaliano, f.Option3);
    EXPECT_TRUE(f.scrivotesto.visibile());
}

TEST(Ripetizioni, FortyThousandCopyErrors) {
    ProgrammaProva t;
    Form1& f = t.f;
    portaA(t, Stadio::Copia);
    Schermo& s = t.p.schermo;
    for (int i = 0; i < 40000; ++i) {
        s.chiudi(t.p.form3);  // the error window opens anew, with the count in its heading
        t.click(f.storia2);
        s.carattere(U'#');
    }
    EXPECT_EQ(t.p.modulo.numeroErrori, 32767);
    EXPECT_EQ(f.erroritesto.testo(), f.testoErrori + u" 32767");
    EXPECT_EQ(t.p.f3.errore.testo(), t.p.modulo.testoOsservaErrore + u" 32767");
    EXPECT_EQ(f.storia2.testo(), u"");
}

}  // namespace
}  // namespace tarsola
