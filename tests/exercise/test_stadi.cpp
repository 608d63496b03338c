// Whatever a child types or pastes into the three boxes, and whenever Check is pressed,
// the program stays in one of the stages of a problem.
#include "programma_prova.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace tarsola {
namespace {

enum class Stadio { PrimoNumero, SecondoNumero, Totale, Risolto };

// Reads the stage off the screen and checks that everything else agrees with it.
Stadio verificaStadio(const ProgrammaProva& t) {
    const Form1& f = t.f;
    const Schermo& s = t.p.schermo;
    const int abilitate = f.numeroG1.abilitato() + f.numeroG2.abilitato() + f.totale.abilitato();
    EXPECT_LE(abilitate, 1);
    if (f.numeroG1.abilitato()) {
        EXPECT_EQ(s.focus(), &f.numeroG1);
        EXPECT_EQ(f.storia.testo(), f.testoStoria);
        EXPECT_TRUE(f.Picture2.riquadri().empty());
        return Stadio::PrimoNumero;
    }
    if (f.numeroG2.abilitato()) {
        EXPECT_EQ(s.focus(), &f.numeroG2);
        EXPECT_EQ(f.storia.testo(), f.testoSenzaNumero2);
        return Stadio::SecondoNumero;
    }
    if (f.totale.abilitato()) {
        EXPECT_TRUE(s.focus() == &f.totale || s.focus() == &f.controlla);
        EXPECT_EQ(f.storia.testo(), f.testoSenzaTotale);
        EXPECT_NE(s.suSchermo(f.controlla), s.suSchermo(f.indicazioni));
        return Stadio::Totale;
    }
    EXPECT_EQ(f.storia.testo(), t.p.modulo.testoProblema);
    EXPECT_TRUE(s.suSchermo(f.TestoProblema));
    EXPECT_TRUE(s.suSchermo(f.stampa));
    return Stadio::Risolto;
}

TEST(Stadi, AnyInputLeavesTheProgramInOneOfTheStages) {
    const std::u16string tasti = u"0123456789 aZè-+.,E&H\u00f1\u20ac";
    const std::u16string incollati[] = {
        u"1E9", u"99999", u"&HFFFF", u"", u"\u00e0\u00e8", u"1 6", u"-3", std::u16string(300, u'9'), u"12\n34", u"\t"};
    std::mt19937 g(7);
    int risolti = 0, passi = 0;
    for (int livello = 0; livello < 6; ++livello) {
        ProgrammaProva t;
        t.click(t.f.COMitaliano);
        t.click(t.f.finestra[std::string("Option") + std::to_string(2 + livello)]);
        for (int problema = 0; problema < 20; ++problema) {
            t.click(t.f.avanzamento);
            for (int passo = 0; passo < 60 && verificaStadio(t) != Stadio::Risolto; ++passo) {
                Schermo& s = t.p.schermo;
                switch (g() % 8) {
                    case 0: s.tasto(Tasto::Backspace); break;
                    case 1: s.tasto(Tasto::Delete); break;
                    case 2: s.incolla(incollati[g() % std::size(incollati)]); break;
                    case 3: t.click(t.f.controlla); break;
                    case 4: {  // the right answer of the stage, so that problems get solved
                        const Form1& f = t.f;
                        const int giusto = f.numeroG1.abilitato()   ? f.numero1
                                           : f.numeroG2.abilitato() ? f.numero2
                                                                    : f.somma;
                        for (char c : std::to_string(giusto)) s.carattere(static_cast<char32_t>(c));
                        break;
                    }
                    default: s.carattere(tasti[g() % tasti.size()]);
                }
                ++passi;
                if (::testing::Test::HasFailure()) return;
            }
            // Unless solved, HOME is always at hand and leaves no box usable.
            if (verificaStadio(t) != Stadio::Risolto) {
                t.click(t.f.inizio);
                EXPECT_FALSE(t.f.numeroG1.abilitato() || t.f.numeroG2.abilitato() || t.f.totale.abilitato());
            } else {
                ++risolti;
                t.click(t.f.altroproblema);
            }
        }
    }
    // Enough problems are solved, and enough keys pressed, for the stages all to be visited.
    EXPECT_GT(risolti, 60);
    EXPECT_GT(passi, 1000);
}

}  // namespace
}  // namespace tarsola
