// The worksheet through the recording printer: where every text and line lands, in each
// language, and that printing changes nothing but the pages printed.
#include "casuale.h"
#include "numeri.h"
#include "programma.h"
#include "stampante.h"
#include "testo.h"
#include "variabili.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace tarsola {
namespace {

double h(double punti) { return punti * 1.2 / 72 * 2.54; }

struct Testo {
    std::u16string testo;
    double x, y, punti;
};

struct CasoScheda {
    const char* pulsante;
    const char16_t *titolo, *oggetto, *prima, *seconda, *addendi, *inTutto;
};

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
    CasualeConCoda casuale;
    StampanteRegistrata stampante;
    Programma p{28800, 16200, casuale, Informazioni{}};
    Form1& f = p.f1;

    explicit Risolto(const char* pulsante) {
        f.impostaStampante(&stampante);
        p.avvia();
        p.schermo.click(p.form1[pulsante]);
        p.schermo.click(f.Option4);
        for (double r : {0.45, 0.9, 0.36}) casuale.accoda(r);
        p.schermo.click(f.avanzamento);
        for (char32_t c : {U'3', U'5', U'8'}) p.schermo.carattere(c);
        p.schermo.click(f.controlla);
    }
};

class Scheda : public ::testing::TestWithParam<CasoScheda> {};

TEST_P(Scheda, EveryTextAndLineLandsWhereTheLayoutPutsIt) {
    const CasoScheda& c = GetParam();
    Risolto r(c.pulsante);
    r.p.schermo.click(r.f.stampa);
    ASSERT_EQ(r.stampante.pagine().size(), 1u);
    const auto& pagina = r.stampante.pagine()[0];

    const double y1 = 3 + 3 * h(14);
    const std::u16string o = c.oggetto;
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
    for (const auto& op : pagina) {
        if (op.linea) linee.push_back({op.x, op.y, op.x2, op.y2});
        else if (!op.testo.empty()) visti.push_back({op.testo, op.x, op.y, op.punti});
    }
    ASSERT_EQ(visti.size(), attesi.size());
    for (std::size_t i = 0; i < attesi.size(); ++i) {
        SCOPED_TRACE(utf8(attesi[i].testo));
        EXPECT_EQ(visti[i].testo, attesi[i].testo);
        EXPECT_NEAR(visti[i].x, attesi[i].x, 1e-9);
        EXPECT_NEAR(visti[i].y, attesi[i].y, 1e-9);
        EXPECT_EQ(visti[i].punti, attesi[i].punti);
    }
    std::vector<std::vector<double>> lineeAttese;
    for (const auto& [alto, basso] : {std::pair{4.0, 8.5}, std::pair{13.0, 17.5}})
        for (const auto& l : std::vector<std::vector<double>>{{2, alto, 2, basso},
                                                              {8, alto, 8, basso},
                                                              {14, alto, 14, basso},
                                                              {2, basso, 14, basso},
                                                              {2, alto, 14, alto}})
            lineeAttese.push_back(l);
    for (int i = 1; i <= 10; ++i) lineeAttese.push_back({2, 18.0 + i, 18, 18.0 + i});
    EXPECT_EQ(linee, lineeAttese);
}

INSTANTIATE_TEST_SUITE_P(QuattroLingue, Scheda, ::testing::ValuesIn(casi),
                         [](const auto& info) { return std::string(info.param.pulsante); });

// Everything a child could see or the program could read: every control and every variable.
std::string fotografia(const Programma& p) {
    std::string s;
    for (const auto& f : p.schermo.finestre())
        for (const auto& c : f->controlli())
            s += c->nome + "|" + utf8(c->testo()) + "|" + std::to_string(c->visibile()) +
                 std::to_string(c->abilitato()) + std::to_string(c->riquadri().size()) + "\n";
    perOgniVariabile(p.f1, [&](std::string_view nome, const ValoreVariabile& v) {
        s += std::string(nome) + "=";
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
