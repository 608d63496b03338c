// The worksheet through the recording printer: where every text and line lands, in each
// language, and that printing changes nothing but the pages printed.
#include "casuale.h"
#include "maiuscolo.h"
#include "numeri.h"
#include "programma.h"
#include "scheda.h"
#include "stampante.h"
#include "testo.h"
#include "variabili.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace tarsola {
namespace {

// Line height in centimetres for a size in points: 1.2 times the size, at 72 points and 2.54 cm to
// the inch. 12 points give 12 * 1.2 / 72 * 2.54 = 0.508, 14 points about 0.593. It has to agree
// with the recording printer's own line height, as the expected positions are built on it.
double h(double punti) { return punti * 1.2 / 72 * 2.54; }

struct Testo {
    std::u16string testo;
    double x, y, punti;
};

// One language: the button that chooses it and the strings its worksheet must carry. Spaces at
// either end belong to the strings, since the comparison is exact.
struct CasoScheda {
    const char* pulsante;
    const char16_t *titolo, *oggetto, *prima, *seconda, *addendi, *inTutto;
};

// The 3 and 5 in the statements follow from the draws queued in Risolto: other draws there would
// need other texts here.
const CasoScheda casi[] = {
    {"COMitaliano", u"Nella tarsola", u" TORTE", u" GRANDI", u" PICCOLE",
     u"Nella tarsola ci sono: TORTE GRANDI 3, TORTE PICCOLE 5", u"In tutto ci sono"},
    {"COMFRANCESE", u"La vitrine", u" TARTES", u" GRANDES", u" PETITES",
     u"Dans la vitrine il y a: TARTES GRANDES 3, TARTES PETITES 5", u"En tout il y a"},
    {"ComINGLESE", u" The window", u" CAKES", u" LARGE", u" SMALL",
     u"I saw in a shop window: CAKES LARGE 3, CAKES SMALL 5", u"In all there are"},
    {"ComSPAGNOLO", u" En la ventana ", u" TORTAS", u" GRANDES", u" CHICAS",
     u"En la ventana de visualizaciòn yo tengo: TORTAS GRANDES 3, TORTAS CHICAS 5", u"En todo yo tengo"},
};

// The worked example solved, with the recording printer as the default one.
struct Risolto {
    // The program is built from this member, and members are built in the order they are declared,
    // so it has to stand before p.
    CasualeConCoda casuale;
    StampanteRegistrata stampante;
    Programma p{28800, 16200, casuale, Informazioni{}};
    Form1& f = p.f1;

    // Plays from the start to a solved problem: language, option, draws, the two addends and their
    // total, then the check. A test can click Print straight after.
    explicit Risolto(const char* pulsante) {
        f.impostaStampante(&stampante);
        p.avvia();
        p.schermo.click(p.form1[pulsante]);
        p.schermo.click(f.Option4);
        for (double r : {0.45, 0.9, 0.36}) casuale.accoda(r);
        p.schermo.click(f.avanzamento);
        // 3 and 5 are the addends, 8 their sum. No box is clicked between the digits: each must
        // land in the right one by itself.
        for (char32_t c : {U'3', U'5', U'8'}) p.schermo.carattere(c);
        p.schermo.click(f.controlla);
    }
};

class Scheda : public ::testing::TestWithParam<CasoScheda> {};

// Compares the page with a full list in drawing order, so a text that is missing, added, moved or
// out of turn fails. Texts and lines are checked apart: how the two are interleaved is left free.
TEST_P(Scheda, EveryTextAndLineLandsWhereTheLayoutPutsIt) {
    const CasoScheda& c = GetParam();
    Risolto r(c.pulsante);
    r.p.schermo.click(r.f.stampa);
    ASSERT_EQ(r.stampante.pagine().size(), 1u);
    const auto& pagina = r.stampante.pagine()[0];

    // Three line heights of 14 points below the title: 3 + 3 * 0.593 = 4.778, where the first
    // table's headings stand. The statement and the total hang from this height too, while the
    // second table has fixed ones.
    const double y1 = 3 + 3 * h(14);
    const std::u16string o = c.oggetto;
    // Worked out, the first table's dots are at 4.778 + 2 + 0.508 = 7.286, the statement at 4.778
    // + 2 + 6 * 0.508 = 9.826 and the total sentence two lines lower, at 10.842.
    const std::vector<Testo> attesi = {
        {u"Progetto Zelmora * " + std::u16string(c.titolo) + u"* ", 3, 2, 10},
        {maiuscolo(c.titolo), 8, 3, 14},
        {o, 2, y1, 12},
        {o, 8, y1, 12},
        {o, 16, y1, 12},
        {c.prima, 2, y1 + 1, 12},
        {c.seconda, 8, y1 + 1, 12},
        {u"........", 4, y1 + 2 + h(12), 12},
        {u"........", 10, y1 + 2 + h(12), 12},
        {u"........", 16, y1 + 2 + h(12), 12},
        {std::u16string(c.addendi) + u". ", 3, y1 + 2 + 6 * h(12), 12},
        {std::u16string(c.inTutto) + u". . . .  ." + o + u".", 3, y1 + 2 + 8 * h(12), 12},
        {o, 2, 14, 12},
        {o, 8, 14, 12},
        {o, 16, 14, 12},
        // The second table has the qualities the other way round.
        {c.seconda, 2, 15, 12},
        {c.prima, 8, 15, 12},
        {u"........", 4, 16 + h(12), 12},
        {u"........", 10, 16 + h(12), 12},
        {u"........", 16, 16 + h(12), 12},
    };
    std::vector<Testo> visti;
    std::vector<std::vector<double>> linee;
    // Empty texts are blank lines: they are left out of the list and show only in how far down the
    // next text lands.
    for (const auto& op : pagina) {
        if (op.linea) linee.push_back({op.x, op.y, op.x2, op.y2});
        else if (!op.testo.empty()) visti.push_back({op.testo, op.x, op.y, op.punti});
    }
    ASSERT_EQ(visti.size(), attesi.size());
    for (std::size_t i = 0; i < attesi.size(); ++i) {
        SCOPED_TRACE(utf8(attesi[i].testo));
        EXPECT_EQ(visti[i].testo, attesi[i].testo);
        // Heights are sums of line heights, which may be added up in another order on the page, so
        // they are held equal only up to rounding.
        EXPECT_NEAR(visti[i].x, attesi[i].x, 1e-9);
        EXPECT_NEAR(visti[i].y, attesi[i].y, 1e-9);
        EXPECT_EQ(visti[i].punti, attesi[i].punti);
    }
    std::vector<std::vector<double>> lineeAttese;
    // Each table is three upright lines at 2, 8 and 14, then its bottom edge and its top edge, in
    // that order. The texts at x = 16 stand outside the frame.
    for (const auto& [alto, basso] : {std::pair{4.0, 8.5}, std::pair{13.0, 17.5}})
        for (const auto& l : std::vector<std::vector<double>>{{2, alto, 2, basso},
                                                              {8, alto, 8, basso},
                                                              {14, alto, 14, basso},
                                                              {2, basso, 14, basso},
                                                              {2, alto, 14, alto}})
            lineeAttese.push_back(l);
    for (int i = 1; i <= 10; ++i) lineeAttese.push_back({2, 18.0 + i, 18, 18.0 + i});
    // Compared exactly, order included: these coordinates are whole or half centimetres, which a
    // double holds without rounding.
    EXPECT_EQ(linee, lineeAttese);
}

INSTANTIATE_TEST_SUITE_P(QuattroLingue, Scheda, ::testing::ValuesIn(casi),
                         [](const auto& info) { return std::string(info.param.pulsante); });

// Everything a child could see or the program could read: every control and every variable.
std::string fotografia(const Programma& p) {
    // One row for each control, then one for each variable, then the focus, so that two states
    // compare as two strings. Of a control it takes the name, text, visible and enabled flags and
    // how many riquadri it has; a changed colour or position would not show.
    std::string s;
    for (const auto& f : p.schermo.finestre())
        for (const auto& c : f->controlli())
            s += c->nome + "|" + utf8(c->testo()) + "|" + std::to_string(c->visibile()) +
                 std::to_string(c->abilitato()) + std::to_string(c->riquadri().size()) + "\n";
    perOgniVariabile(p.f1, [&](std::string_view nome, const ValoreVariabile& v) {
        s += std::string(nome) + "=";
        // get_if gives a pointer to the alternative, which is itself a pointer to the variable:
        // hence the two stars.
        if (const auto* n = std::get_if<const std::int16_t*>(&v)) s += std::to_string(**n);
        else if (const auto* t = std::get_if<const std::u16string*>(&v)) s += utf8(**t);
        s += "\n";
    });
    return s + (p.schermo.focus() ? p.schermo.focus()->nome : "-");
}

TEST(Scheda, TwoClicksPrintTwoIdenticalPagesAndChangeNothingElse) {
    Risolto r("ComSPAGNOLO");
    r.p.schermo.click(r.f.stampa);  // the click gives the button the focus, as any click does
    const std::string prima = fotografia(r.p);
    r.p.schermo.click(r.f.stampa);
    EXPECT_EQ(fotografia(r.p), prima);
    ASSERT_EQ(r.stampante.pagine().size(), 2u);
    const auto& a = r.stampante.pagine()[0];
    const auto& b = r.stampante.pagine()[1];
    // One index walks both pages, so their lengths must agree first. Blank texts are compared here
    // too, unlike in the layout test.
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].testo, b[i].testo);
        EXPECT_EQ(a[i].x, b[i].x);
        EXPECT_EQ(a[i].y, b[i].y);
        EXPECT_EQ(a[i].x2, b[i].x2);
        EXPECT_EQ(a[i].y2, b[i].y2);
    }
}

}  // namespace
}  // namespace tarsola

namespace tarsola {
namespace {

// A line too long for the printable width goes on at the same x one line down, broken at a
// space; what the page places at a fixed height stays, what follows the statement moves down.
TEST(Scheda, ALineThatWouldCrossTheRightEdgeGoesOnBelowBrokenAtASpace) {
    // 84 characters, 85 with the full stop added in drawing: 85 * 0.254 = 21.59 cm, which from x =
    // 3 ends at 24.59. That is past the edge at 20, yet short enough to need only one break.
    const char16_t* testo = u"I saw in a shop window: FREEZE TO YOU TO THE LEMON 3, FREEZE TO YOU THE STRAWBERRY 5";
    const DatiScheda dati{u" The window",   u"In all there are", u" FREEZE TO YOU",
                          u" TO THE LEMON", u" THE STRAWBERRY",  testo};
    StampanteRegistrata largo, stretto;
    stretto.impostaLarghezzaStampabile(20);  // A4 less its margins; a character is 0.254 cm at 12 points
    disegnaScheda(largo, dati);
    largo.fine();
    disegnaScheda(stretto, dati);
    stretto.fine();
    const auto& a = largo.pagine().front();
    const auto& b = stretto.pagine().front();
    ASSERT_EQ(b.size(), a.size() + 1);  // the statement became two texts
    // Finds the statement, which is drawn with a full stop and a space after it. Before it the two
    // pages share their indexes; after it the narrow page is one ahead.
    std::size_t i = 0;
    while (a[i].testo != std::u16string(testo) + u". ") ++i;
    // Up to the last word that ends within 20 cm from x = 3 (66 characters), then the rest.
    EXPECT_EQ(b[i].testo, u"I saw in a shop window: FREEZE TO YOU TO THE LEMON 3, FREEZE TO");
    // The space at the break is dropped. The line above holds 63 characters, and with " YOU" it
    // would have had 67, one more than fit.
    EXPECT_EQ(b[i + 1].testo, u"YOU THE STRAWBERRY 5. ");
    EXPECT_DOUBLE_EQ(b[i].x, 3);
    EXPECT_DOUBLE_EQ(b[i + 1].x, 3);
    EXPECT_DOUBLE_EQ(b[i + 1].y, a[i].y + h(12));
    // size() counts trailing spaces as well; the 0.6 cm above 20 is a little more than two
    // characters at 12 points.
    for (const auto& op : b)
        if (!op.linea) EXPECT_LE(op.x + 0.6 * op.punti / 72 * 2.54 * static_cast<double>(op.testo.size()), 20.6);
    // The empty line and the total sentence after it move down one line; the second table,
    // placed at y = 14, does not.
    for (std::size_t k = i + 1; k < a.size(); ++k) {
        // Lines are told apart by kind and not by height: the second frame starts at 13, above the
        // limit of 14, and yet stays where it is.
        const double giu = a[k].linea || a[k].y >= 14 ? 0 : h(12);
        EXPECT_NEAR(b[k + 1].y, a[k].y + giu, 1e-9) << utf8(a[k].testo);
    }
}

// From x = 3 to the edge at 5 there are 2 cm, room for 7 characters of 0.254 cm. The first word
// has 20 and takes 5.08 cm, more than a whole line, so it runs over the edge in one piece, with no
// blank line put out before it.
TEST(Scheda, AWordWiderThanTheLineIsNeverCut) {
    StampanteRegistrata s;
    s.impostaLarghezzaStampabile(5);
    s.impostaDimensione(12);
    s.impostaX(3);
    s.stampa(u"SUPERCALIFRAGILISTIC EXPIALIDOCIOUS  ", true);
    s.fine();
    const auto& p = s.pagine().front();
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0].testo, u"SUPERCALIFRAGILISTIC");
    EXPECT_EQ(p[1].testo, u"EXPIALIDOCIOUS  ");  // trailing spaces cross no edge
}

// A destination that answers as it is told, for the messages about where a page went.
struct Destinazione : DestinazioneStampa {
    EsitoStampa risposta;
    // The function that would draw the page is never called: only the answer matters here.
    EsitoStampa stampaPagina(std::function<void(Stampante&)>) override { return risposta; }
};

TEST(Scheda, EveryEndOfAPageIsToldInTheInterfaceLanguage) {
    using T = EsitoStampa::Tipo;
    using P = EsitoStampa::Perche;
    using M = EsitoStampa::Motivo;
    struct Caso {
        T tipo;
        P perche;
        M motivo;
        const char* pulsante;
        const char16_t* messaggio;  // null: nothing is said
        // Decides whether perche is told as well. For NonSalvata with NonRisponde and DiscoPieno
        // the message is only that the disk is full; with true here it first says that the printer
        // did not answer.
        bool invece = false;        // the PDF was to stand in for the printer
    };
    // Some rows carry a perche or a motivo that their outcome has no use for, such as
    // NessunaStampante for a page that was printed: the message must not be swayed by it.
    const Caso casi[] = {
        {T::Stampata, P::NessunaStampante, M::ErroreDisco, "COMitaliano", nullptr},
        {T::InCorso, P::NessunaStampante, M::ErroreDisco, "COMitaliano", nullptr},
        {T::InPausa, P::NessunaStampante, M::ErroreDisco, "COMitaliano",
         u"La stampante è in pausa: la scheda aspetta nella sua coda."},
        {T::SalvataInPdf, P::NessunaStampante, M::ErroreDisco, "COMFRANCESE",
         u"Pas d'imprimante : la fiche a été enregistrée dans le fichier /c/f.pdf"},
        {T::SalvataInPdf, P::NonRisponde, M::ErroreDisco, "ComINGLESE",
         u"The printer did not answer: the worksheet was saved in the file /c/f.pdf"},
        {T::SalvataInPdf, P::Rifiutata, M::ErroreDisco, "ComSPAGNOLO",
         u"La impresora no acepta trabajos: la ficha se guardó en el archivo /c/f.pdf"},
        {T::SalvataInPdf, P::Interrotta, M::ErroreDisco, "COMitaliano",
         u"La stampante ha interrotto il lavoro: la scheda è stata salvata nel file /c/f.pdf"},
        {T::SalvataInPdf, P::Ferma, M::ErroreDisco, "COMFRANCESE",
         u"L'imprimante s'est arrêtée : la fiche a été enregistrée dans le fichier /c/f.pdf"},
        {T::NonSalvata, P::NonRisponde, M::DiscoPieno, "COMitaliano",
         u"Non è stato possibile salvare la scheda: il disco è pieno."},
        {T::NonSalvata, P::NonRisponde, M::TroppoGrande, "ComINGLESE",
         u"The worksheet could not be saved: the file is larger than allowed."},
        {T::NonSalvata, P::NonRisponde, M::PermessoNegato, "COMFRANCESE",
         u"Impossible d'enregistrer la fiche : pas de permission d'écrire dans le dossier."},
        {T::NonSalvata, P::NonRisponde, M::SoloLettura, "ComSPAGNOLO",
         u"No se pudo guardar la ficha: el disco es de solo lectura."},
        {T::NonSalvata, P::NonRisponde, M::NessunaCasa, "ComINGLESE",
         u"The worksheet could not be saved: no home folder was found."},
        {T::NonSalvata, P::NonRisponde, M::ErroreDisco, "COMitaliano",
         u"Non è stato possibile salvare la scheda: il disco ha dato un errore."},
        {T::NonSalvata, P::NonRisponde, M::NomeTroppoLungo, "ComINGLESE",
         u"The worksheet could not be saved: the file's name is too long."},
        {T::NonSalvata, P::NonRisponde, M::NonUnFile, "ComSPAGNOLO",
         u"No se pudo guardar la ficha: no es un archivo en el que escribir."},
        {T::NonSalvata, P::NonRisponde, M::CartellaMancante, "COMitaliano",
         u"Non è stato possibile salvare la scheda: la cartella non esiste."},
        // The queue's name and the print system's own words: a printer that does not answer,
        // a job held, a job the print system stopped.
        {T::InAttesa, P::NessunaStampante, M::ErroreDisco, "COMitaliano",
         u"La stampante «aula-3» non risponde («The printer is not responding.»): la scheda aspetta nella sua coda e "
         u"sarà stampata quando la stampante risponderà."},
        {T::InAttesa, P::NessunaStampante, M::ErroreDisco, "ComINGLESE",
         u"The printer \"aula-3\" does not answer (\"The printer is not responding.\"): the worksheet waits in its "
         u"queue and will be printed when the printer answers."},
        {T::Trattenuta, P::NessunaStampante, M::ErroreDisco, "COMFRANCESE",
         u"L'imprimante « aula-3 » retient la fiche dans sa file (« The printer is not responding. ») : elle sera "
         u"imprimée quand elle sera libérée."},
        {T::SalvataInPdf, P::Bloccata, M::ErroreDisco, "ComSPAGNOLO",
         u"El sistema de impresión detuvo el trabajo para la impresora «aula-3» («The printer is not responding.»): la "
         u"ficha se guardó en el archivo /c/f.pdf"},
        {T::Fallita, P::NonRisponde, M::ErroreDisco, "ComINGLESE",
         u"The worksheet could not be printed or saved to a file."},
        // Not printed and not saved either: both reasons.
        {T::NonSalvata, P::NessunaStampante, M::DiscoPieno, "COMitaliano",
         u"Nessuna stampante. Non è stato possibile salvare la scheda: il disco è pieno.", true},
        {T::NonSalvata, P::NonRisponde, M::DiscoPieno, "ComINGLESE",
         u"The printer did not answer. The worksheet could not be saved: the disk is full.", true},
        {T::NonSalvata, P::Rifiutata, M::PermessoNegato, "ComSPAGNOLO",
         u"La impresora no acepta trabajos. No se pudo guardar la ficha: no hay permiso para escribir en la carpeta.",
         true},
        {T::NonSalvata, P::Ferma, M::DiscoPieno, "ComINGLESE",
         u"The printer has stopped. The worksheet could not be saved: the disk is full.", true},
        {T::NonSalvata, P::Interrotta, M::DiscoPieno, "COMFRANCESE",
         u"L'imprimante a interrompu le travail. Impossible d'enregistrer la fiche : le disque est plein.", true},
        {T::NonSalvata, P::Bloccata, M::DiscoPieno, "ComINGLESE",
         u"The print system stopped the job (\"The printer is not responding.\"). The worksheet could not be saved: "
         u"the disk is full.",
         true},
    };
    for (const Caso& c : casi) {
        // A new program for each row, because the language is chosen while the example is played.
        Risolto r(c.pulsante);
        struct : Dialoghi {
            std::vector<std::u16string> testi;
            void messaggio(const std::u16string& t) override { testi.push_back(t); }
        } messaggi;
        // Set after the example has been played, so that only what the click on Print says is
        // collected.
        r.p.schermo.impostaDialoghi(&messaggi);
        Destinazione d;
        d.risposta.tipo = c.tipo;
        d.risposta.perche = c.perche;
        d.risposta.motivo = c.motivo;
        d.risposta.invece = c.invece;
        // File, queue and message are filled in for every row, even where they have no part, so a
        // text that wrongly named them would fail.
        d.risposta.file = u"/c/f.pdf";
        d.risposta.coda = u"aula-3";
        d.risposta.messaggio = u"The printer is not responding.";
        r.f.impostaStampante(&d);
        r.p.schermo.click(r.f.stampa);
        if (c.messaggio) EXPECT_EQ(messaggi.testi, std::vector<std::u16string>{c.messaggio}) << c.pulsante;
        else EXPECT_TRUE(messaggi.testi.empty());
    }
}

// A page that ends later is told as an event of its own, and not while a handler runs.
TEST(Scheda, APageThatEndsLaterIsToldOnceNoHandlerRuns) {
    Risolto r("ComINGLESE");
    struct Scatola : Dialoghi {
        Programma* p = nullptr;
        std::vector<std::u16string> testi;
        bool rifiutato = false;
        void messaggio(const std::u16string& t) override {
            // The text is recorded first, so a size of 1 below means the first box: the attempt is
            // made once, even if more boxes followed.
            testi.push_back(t);
            // While this box is open, a page's end must wait.
            if (testi.size() == 1) rifiutato = !p->schermo.eventoEsterno([] {});
        }
    } scatola;
    scatola.p = &r.p;
    r.p.schermo.impostaDialoghi(&scatola);
    EsitoStampa fine = EsitoStampa::di(EsitoStampa::Tipo::InPausa);
    // The answer tells whether the event was taken: true here, with no handler running, and false
    // for the one tried from inside the box that this event opens. The function has run by the
    // time the call returns, so the results can be read on the next lines.
    ASSERT_TRUE(r.p.schermo.eventoEsterno([&] { r.f.stampaConclusa(fine); }));
    EXPECT_TRUE(scatola.rifiutato);
    EXPECT_EQ(scatola.testi, std::vector<std::u16string>{u"The printer is paused: the worksheet waits in its queue."});
}

}  // namespace
}  // namespace tarsola
