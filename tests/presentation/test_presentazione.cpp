// What each control shows and says, as both views apply it: the text a box shows, a
// button's caption and the size it fits at, a statement's fitted size, what a screen reader
// is told, and what a finger's tap answers. On a small window of its own.
#include "accessibile.h"
#include "adattamento.h"
#include "bersagli.h"
#include "didascalia.h"
#include "schermo.h"
#include "testo.h"
#include "testo_mostrato.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace tarsola {
namespace {

constexpr Carattere f{12};
constexpr std::optional<Colore> no;
using enum Tipo;

// clang-format off
const VoceLayout righe[] = {
    {"largo", Pulsante, nullptr, 0, 0, 2000, 400, u"AVANTI", f, no, no, true, true, 1, CLICK},
    {"alto", Pulsante, nullptr, 0, 0, 400, 2000, u"ZERO", f, no, no, true, true, 2, CLICK},
    {"altoDueParole", Pulsante, nullptr, 0, 0, 400, 2000, u"Altro problema", f, no, no, true, true, 3, CLICK},
    {"altoUnaLettera", Pulsante, nullptr, 0, 0, 400, 2000, u"X", f, no, no, true, true, 4, CLICK},
    {"casella", Casella, nullptr, 0, 0, 1000, 400, u"", f, no, no, true, true, 5, CHANGE},
    {"etichetta", Etichetta, nullptr, 0, 0, 1000, 400, u"  mancano  ", f, no, no, true, true, -1, NESSUNO},
    {"cornice", Cornice, nullptr, 0, 0, 1000, 1000, u" Scegli un numero ", f, no, no, true, true, -1, NESSUNO},
    {"opzione", Opzione, "cornice", 0, 0, 500, 200, u"6", f, no, no, true, true, 6, CLICK},
    {"figura", Figura, nullptr, 0, 0, 500, 500, nullptr, f, no, no, true, true, 7, NESSUNO},
    {"orologio", Timer, nullptr, 0, 0, 0, 0, nullptr, f, no, no, true, true, -1, TICK},
};
const VoceMenu voci[] = {{"italiano", u"Italiano", CLICK}};
const LayoutFinestra layout{"Prova", u"Prova", 4000, 4000, f, no, no, no, righe, voci};
// clang-format on

struct Presentazione : ::testing::Test {
    Schermo schermo{28800, 16200};
    Finestra& w = schermo.crea(layout);
};

TEST(testoMostrato, AHugeTextInABoxTheChildCannotTypeInIsShownByItsBeginning) {
    const std::u16string lungo(lettereMostrate + 500, u'w');
    const std::u16string emoji = u"\U0001F469\u200D\U0001F467";  // a family: three code points
    std::u16string pila = u"a";
    for (int i = 0; i < 30000; ++i) pila += u'\u0301';
    std::u16string emojiMolte;
    for (std::size_t i = 0; i < lettereMostrate; ++i) emojiMolte += u"\U0001F600";
    struct Caso {
        std::u16string testo;
        bool siScrive;
        std::u16string mostrato;
    };
    const Caso casi[] = {
        {lungo, true, lungo},  // the box typed in holds it all
        {u"Nella tarsola ci sono", false, u"Nella tarsola ci sono"},
        {lungo, false, std::u16string(lettereMostrate, u'w') + u"…"},
        {std::u16string(lettereMostrate, u'w'), false, std::u16string(lettereMostrate, u'w')},
        // At most eight marks on a letter: the rest left out.
        {pila, false, u"a" + std::u16string(segniSuUnaLettera, u'\u0301')},
        {u"e\u0301\u0300 x", false, u"e\u0301\u0300 x"},
        // A character outside the first plane is one, never split in half.
        {emojiMolte + u"!", false, emojiMolte + u"…"},
        {emoji, false, emoji},
    };
    for (const Caso& c : casi) EXPECT_EQ(testoMostrato(c.testo, c.siScrive), c.mostrato) << c.testo.size();
}

TEST_F(Presentazione, ATallNarrowButtonShowsItsOneWordOneLetterALine) {
    const std::pair<const char*, Didascalia> casi[] = {
        {"largo", {u"AVANTI", false}},
        {"alto", {u"Z\nE\nR\nO", true}},
        {"altoDueParole", {u"Altro problema", false}},
        {"altoUnaLettera", {u"X", false}},
        {"etichetta", {u"  mancano  ", false}},
    };
    for (const auto& [nome, attesa] : casi) {
        const Didascalia d = didascalia(w[nome]);
        EXPECT_EQ(d.testo, attesa.testo) << nome;
        EXPECT_EQ(d.inColonna, attesa.inColonna) << nome;
    }
}

// A caption measured as a text whose letters are 0.6 of the size wide and 1.2 high.
TEST(dimensioneDidascalia, ACaptionTooBigIsDrawnSmallerByTwentiethsKeepingRoomAboveAndBelow) {
    const auto misura = [](int lettere, int righe) {
        return [=](double d) { return MisuraTesto{0.6 * d * lettere, 1.2 * d * righe, 1.2 * d}; };
    };
    // Fits already: as it is.
    EXPECT_DOUBLE_EQ(dimensioneDidascalia(20, 4, 200, 60, false, misura(6, 1)), 20);
    // Too tall for a button 20 high (room of 2 above and below): 1.2 d <= 16.
    const double d = dimensioneDidascalia(20, 4, 400, 20, false, misura(6, 1));
    EXPECT_LE(1.2 * d, 16 + 0.5);
    EXPECT_GT(1.2 * d / 0.95, 16 + 0.5);  // and no smaller than it must be
    // Letters one a line keep no room: the whole column must fit.
    const double colonna = dimensioneDidascalia(20, 4, 40, 100, true, misura(1, 4));
    EXPECT_LE(1.2 * colonna * 4, 100.5);
    // Never below the smallest size, and never more than forty steps.
    EXPECT_GE(dimensioneDidascalia(20, 4, 1, 1, false, misura(6, 1)), 4);
    EXPECT_NEAR(dimensioneDidascalia(1000, 0, 0.001, 0.001, false, misura(6, 1)), 1000 * std::pow(0.95, 40), 1e-6);
}

TEST(puntiAdattati, TheLargestHalfPointThatFitsFoundByHalvingAsOneByOneWould) {
    // Whatever size the text fits from, the same answer as trying each from the largest.
    for (const double massimo : {12.0, 13.5, 18.0, 9.75})
        for (double soglia = 5; soglia <= massimo + 1; soglia += 0.25) {
            int misure = 0;
            const auto entra = [&](double p) {
                ++misure;
                return p <= soglia;
            };
            double attesa = massimo;
            while (attesa > soglia && attesa - 0.5 >= puntiMinimiAdattati - 1e-9) attesa -= 0.5;
            EXPECT_DOUBLE_EQ(puntiAdattati(massimo, 100, entra), attesa) << massimo << " " << soglia;
            EXPECT_LE(misure, 7) << massimo << " " << soglia;
        }
    // Too long to fit at any size, or no room to shrink: the layout's size, unmeasured.
    const auto mai = [](double) -> bool {
        ADD_FAILURE() << "measured";
        return false;
    };
    EXPECT_DOUBLE_EQ(puntiAdattati(12, piuLungoDaAdattare + 1, mai), 12);
    EXPECT_DOUBLE_EQ(puntiAdattati(puntiMinimiAdattati, 10, [](double) { return false; }), puntiMinimiAdattati);
}

TEST_F(Presentazione, AScreenReaderHearsARoleANameAndWhatChangedBounded) {
    const std::pair<const char*, Ruolo> ruoli[] = {
        {"largo", Ruolo::Pulsante},    {"casella", Ruolo::Casella},  {"etichetta", Ruolo::Testo},
        {"cornice", Ruolo::Gruppo},    {"opzione", Ruolo::Radio},    {"figura", Ruolo::Immagine},
        {"italiano", Ruolo::VoceMenu}, {"orologio", Ruolo::Nessuno},
    };
    for (const auto& [nome, r] : ruoli) EXPECT_EQ(ruolo(w[nome]), r) << nome;
    Controllo& casella = w["casella"];
    casella.impostaAbilitato(false);
    EXPECT_EQ(ruolo(casella), Ruolo::TestoLetto);
    casella.impostaAbilitato(true);

    // The program's name first, else the caption without the spaces around it.
    EXPECT_EQ(nomeAccessibile(w["alto"]), u"ZERO");
    EXPECT_EQ(nomeAccessibile(w["etichetta"]), u"mancano");
    EXPECT_EQ(nomeAccessibile(w["cornice"]), u"Scegli un numero");
    EXPECT_EQ(nomeAccessibile(casella), u"");
    w["figura"].impostaNomeAccessibile(u"3 barre");
    EXPECT_EQ(nomeAccessibile(w["figura"]), u"3 barre");

    // What is said of a change: a label's, a box's without the focus, on screen, not blank.
    Controllo& etichetta = w["etichetta"];
    etichetta.impostaTesto(u"mancano 40");
    EXPECT_EQ(annuncio(etichetta, true, false, u"mancano 41"), u"mancano 40");
    EXPECT_EQ(annuncio(etichetta, true, false, u"mancano 40"), std::nullopt);  // unchanged
    EXPECT_EQ(annuncio(etichetta, false, false, u""), std::nullopt);           // off screen
    casella.impostaTesto(u"Nella tarsola");
    EXPECT_EQ(annuncio(casella, true, false, u""), u"Nella tarsola");
    EXPECT_EQ(annuncio(casella, true, true, u""), std::nullopt);  // the box typed in
    casella.impostaTesto(u"   ");
    EXPECT_EQ(annuncio(casella, true, false, u"x"), std::nullopt);  // gone blank
    EXPECT_EQ(annuncio(w["largo"], true, false, u""), std::nullopt);

    // A long text is told by its beginning, cut at a space in its second half.
    std::u16string parole;
    while (contaCaratteri(parole) < 300) parole += u"tanto ";
    const std::u16string detto = testoAnnunciato(parole);
    EXPECT_TRUE(detto.ends_with(u"tanto…")) << utf8(detto);
    EXPECT_LE(contaCaratteri(detto), annuncioMassimo + 1);
    const std::u16string tuttoDiFila(300, u'w');
    EXPECT_EQ(testoAnnunciato(tuttoDiFila), std::u16string(annuncioMassimo, u'w') + u"…");
    EXPECT_EQ(testoAnnunciato(u"breve"), u"breve");
}

TEST_F(Presentazione, AFingersTapAnswersOnlyWhatAChildPresses) {
    const std::pair<const char*, bool> casi[] = {
        {"largo", true},      {"opzione", true},  {"italiano", true}, {"casella", false},
        {"etichetta", false}, {"cornice", false}, {"figura", false},
    };
    for (const auto& [nome, risponde] : casi) EXPECT_EQ(rispondeAlDito(w[nome]), risponde) << nome;
    w["largo"].impostaAbilitato(false);
    EXPECT_FALSE(rispondeAlDito(w["largo"]));
}

}  // namespace
}  // namespace tarsola
