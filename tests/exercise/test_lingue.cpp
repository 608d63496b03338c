// The worked example (level 10, 3 + 5 = 8, the cakes topic) in each language: the
// statement at every stage and the captions that follow the language.
#include "casuale.h"
#include "programma.h"
#include "testo.h"

#include <gtest/gtest.h>

namespace tarsola {
namespace {

// One row for each language. The statement grows from field to field: primo adds the first number
// to apertura, senzaNumero2 the second kind, addendi its number, senzaTotale the closing sentence
// with five dots, and problema has " 8" in place of those dots. A change to the wording of one
// stage therefore usually touches the later ones too.
struct CasoLingua {
    const char* pulsante;
    const char16_t* apertura;      // after AHEAD
    const char16_t* primo;         // testoStoria after the first number
    const char16_t* senzaNumero2;  // the box after the first number
    const char16_t* addendi;       // after the second number
    const char16_t* senzaTotale;   // the box after the second number
    const char16_t* problema;      // after a right total
    const char16_t *problemaN, *livello, *indicazioni, *avanti, *scegli, *controlla, *altro, *copio;
    const char16_t *osservaErrore, *attenzione;
    const char16_t *nomeTotale, *treBarre;  // what a screen reader calls the total box and a picture
};

// The texts are compared character by character, so leading and double spaces and the spelling are
// part of what is expected. An empty attenzione, as for ComINGLESE and ComSPAGNOLO, means that
// testoAttenzione must be empty in that language.
const CasoLingua casi[] = {
    {"COMitaliano", u"Nella tarsola ci sono: TORTE GRANDI", u"Nella tarsola ci sono: TORTE GRANDI 3",
     u"Nella tarsola ci sono: TORTE GRANDI 3, TORTE PICCOLE", u"Nella tarsola ci sono: TORTE GRANDI 3, TORTE PICCOLE 5",
     u"Nella tarsola ci sono: TORTE GRANDI 3, TORTE PICCOLE 5. In tutto ci sono..... TORTE.",
     u"Nella tarsola ci sono: TORTE GRANDI 3, TORTE PICCOLE 5. In tutto ci sono 8 TORTE.", u"problema n.  1",
     u"Livello 5", u"Scrivi il numero ", u"AVANTI", u"Scegli un numero", u"Controlla", u"Altro problema",
     u"Copio il testo", u"  Osserva l'errore N.", u"Attenzione", u"totale", u"3 barre"},
    {"COMFRANCESE", u"Dans la vitrine il y a: TARTES GRANDES", u"Dans la vitrine il y a: TARTES GRANDES 3",
     u"Dans la vitrine il y a: TARTES GRANDES 3, TARTES PETITES",
     u"Dans la vitrine il y a: TARTES GRANDES 3, TARTES PETITES 5",
     u"Dans la vitrine il y a: TARTES GRANDES 3, TARTES PETITES 5. En tout il y a..... TARTES.",
     u"Dans la vitrine il y a: TARTES GRANDES 3, TARTES PETITES 5. En tout il y a 8 TARTES.", u"problème n.  1",
     u"Niveau 5", u"Ecrire le nombre ", u"EN AVANT", u"Choisir un nombre", u"Contrôler", u"Autre problème",
     u"Recopier le texte", u"  Observer la faute N.", u"Attention", u"total", u"3 barres"},
    {"ComINGLESE", u"I saw in a shop window: CAKES LARGE", u"I saw in a shop window: CAKES LARGE 3",
     u"I saw in a shop window: CAKES LARGE 3, CAKES SMALL", u"I saw in a shop window: CAKES LARGE 3, CAKES SMALL 5",
     u"I saw in a shop window: CAKES LARGE 3, CAKES SMALL 5. In all there are..... CAKES.",
     u"I saw in a shop window: CAKES LARGE 3, CAKES SMALL 5. In all there are 8 CAKES.", u"problem n.  1", u"Level 5",
     u"Write the  number", u"AHEAD", u"I choose", u"Check", u"Another problem", u"To copy", u"  Read the mistaque   N.",
     u"", u"total", u"3 bars"},
    {"ComSPAGNOLO", u"En la ventana de visualizaciòn yo tengo: TORTAS GRANDES",
     u"En la ventana de visualizaciòn yo tengo: TORTAS GRANDES 3",
     u"En la ventana de visualizaciòn yo tengo: TORTAS GRANDES 3, TORTAS CHICAS",
     u"En la ventana de visualizaciòn yo tengo: TORTAS GRANDES 3, TORTAS CHICAS 5",
     u"En la ventana de visualizaciòn yo tengo: TORTAS GRANDES 3, TORTAS CHICAS 5. En todo yo tengo..... TORTAS.",
     u"En la ventana de visualizaciòn yo tengo: TORTAS GRANDES 3, TORTAS CHICAS 5. En todo yo tengo 8 TORTAS.",
     u"problema n.  1", u" llano 5", u" escribe el número ", u"AVANZA", u"elige un número", u"revisa",
     u" Otro  problema", u"Copio el texto", u" observa el error  N.", u"", u"total", u"3 barras"},
};

// Adds no state of its own: each language builds a new Programma inside the test, so nothing
// carries over from one run to the next.
class Lingue : public ::testing::TestWithParam<CasoLingua> {};

TEST_P(Lingue, TheWorkedExampleStageByStage) {
    const CasoLingua& c = GetParam();
    // Declared before the program, which draws from it, so that it outlives the program; draws can
    // still be queued after the program is built.
    CasualeConCoda casuale;
    Programma p(28800, 16200, casuale, Informazioni{});
    p.avvia();
    Form1& f = p.f1;
    // The key goes to the screen, not to a named box, so the digits land in the right boxes only
    // if the program moves the focus on after each right number.
    auto scrivi = [&](char32_t cifra) { p.schermo.carattere(cifra); };
    EXPECT_EQ(f.totale.nomeAccessibile(), u"totale");  // Italian before any choice
    p.schermo.click(p.form1[c.pulsante]);
    EXPECT_EQ(f.totale.nomeAccessibile(), c.nomeTotale);
    p.schermo.click(f.Option4);
    // Queued just before the click that uses them. The topic comes from 0.36, since 0.36 x 23 + 1
    // = 9.28 gives index 9, the cakes; 0.45 and 0.9 become the quantities 3 and 5.
    for (double r : {0.45, 0.9, 0.36}) casuale.accoda(r);
    p.schermo.click(f.avanzamento);
    EXPECT_EQ(f.storia.testo(), c.apertura);
    EXPECT_EQ(f.NumProblema.testo(), c.problemaN);
    EXPECT_EQ(f.livello.testo(), c.livello);
    EXPECT_EQ(f.indicazioni.testo(), c.indicazioni);
    // The bars are drawn by the click itself, before anything is typed, so the picture is already
    // named with the 3 that the next key must match.
    EXPECT_EQ(f.Picture1.nomeAccessibile(), c.treBarre);
    scrivi(U'3');
    EXPECT_EQ(f.testoStoria, c.primo);
    EXPECT_EQ(f.storia.testo(), c.senzaNumero2);
    scrivi(U'5');
    EXPECT_EQ(f.testoAddendi, c.addendi);
    EXPECT_EQ(f.storia.testo(), c.senzaTotale);
    scrivi(U'8');
    // The first two numbers are taken as soon as they are typed, but the total counts only once
    // controlla is clicked; the statement is complete after that.
    p.schermo.click(f.controlla);
    EXPECT_EQ(f.storia.testo(), c.problema);
    EXPECT_EQ(p.modulo.testoProblema, c.problema);
    // Compared with a literal and not with a field of the row, because this caption is the same in
    // the four languages.
    EXPECT_EQ(f.stampa.testo(), u"Print");
    EXPECT_EQ(f.avanzamento.testo(), c.avanti);
    EXPECT_EQ(f.scegli.testo(), c.scegli);
    EXPECT_EQ(f.controlla.testo(), c.controlla);
    EXPECT_EQ(f.altroproblema.testo(), c.altro);
    EXPECT_EQ(f.scrivotesto.testo(), c.copio);
    EXPECT_EQ(p.modulo.testoOsservaErrore, c.osservaErrore);
    EXPECT_EQ(f.testoAttenzione, c.attenzione);
}

// The button's name becomes the end of the test's name, so a failure tells its language.
// GoogleTest wants these names unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(QuattroLingue, Lingue, ::testing::ValuesIn(casi),
                         [](const auto& info) { return std::string(info.param.pulsante); });

}  // namespace
}  // namespace tarsola
