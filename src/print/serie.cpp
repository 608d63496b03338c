#include "serie.h"

#include "numeri.h"
#include "programma.h"

#include <set>
#include <stdexcept>
#include <tuple>

namespace tarsola {

namespace {

// Keeps the page that Print hands over, to be drawn later with the others.
class PaginaTenuta : public DestinazioneStampa {
public:
    EsitoStampa stampaPagina(std::function<void(Stampante&)> d) override {
        disegna = std::move(d);
        return {};
    }
    std::function<void(Stampante&)> disegna;
};

void scrivi(Schermo& schermo, std::int16_t n) {
    for (const char c : std::to_string(n)) schermo.carattere(static_cast<char32_t>(c));
}

FoglioSerie unProblema(const RichiestaSerie& r, FonteCasuale& casuale) {
    Programma p(28800, 16200, casuale);
    PaginaTenuta pagina;
    p.f1.impostaStampante(&pagina);
    p.avvia();
    Schermo& s = p.schermo;
    Form1& f = p.f1;
    Controllo* const lingue[] = {&f.COMitaliano, &f.COMFRANCESE, &f.ComINGLESE, &f.ComSPAGNOLO};
    Controllo* const livelli[] = {&f.Option2, &f.Option3, &f.Option4, &f.Option5, &f.Option6, &f.Option7};
    s.click(*lingue[static_cast<int>(r.lingua)]);
    s.click(*livelli[(r.livello - 6) / 2]);
    s.click(f.avanzamento);
    scrivi(s, f.numero1);
    scrivi(s, f.numero2);
    scrivi(s, f.somma);
    s.click(f.controlla);
    s.click(f.stampa);
    if (!pagina.disegna) throw std::logic_error("the program printed no worksheet");
    return {p.f1.numero1,
            p.f1.numero2,
            p.f1.somma,
            p.modulo.testoProblema,
            p.modulo.oggetto,
            p.modulo.qualitaPrima,
            p.modulo.qualitaSeconda,
            std::move(pagina.disegna)};
}

}  // namespace

bool livelloValido(int livello) { return livello >= 6 && livello <= 16 && livello % 2 == 0; }

std::vector<FoglioSerie> preparaSerie(const RichiestaSerie& r, FonteCasuale& casuale) {
    std::vector<FoglioSerie> fogli;
    std::set<std::tuple<std::u16string, std::u16string, std::u16string, int, int>> visti;
    // A level has at most three first numbers, the level's own count of second ones and the
    // word list's topics: past a thousand draws in a row that are all repeats, it has no
    // more, and the rest of the set takes the problems as they come.
    constexpr int tentativi = 1000;
    bool esaurito = false;
    while (static_cast<int>(fogli.size()) < r.quante) {
        FoglioSerie f = unProblema(r, casuale);
        int i = 1;
        for (; !esaurito && i < tentativi && visti.count({f.oggetto, f.prima, f.seconda, f.numero1, f.numero2}); ++i)
            f = unProblema(r, casuale);
        esaurito = esaurito || i == tentativi;
        visti.insert({f.oggetto, f.prima, f.seconda, f.numero1, f.numero2});
        fogli.push_back(std::move(f));
    }
    return fogli;
}

void disegnaSerie(Stampante& s, const std::vector<FoglioSerie>& fogli, const MessaggiSerie& testi) {
    for (const FoglioSerie& f : fogli) {
        f.disegna(s);
        s.nuovaPagina();
    }
    s.impostaCentimetri();
    s.impostaX(2);
    s.impostaY(1.5);
    s.impostaDimensione(14);
    s.stampa(std::u16string(testi.soluzioni), true);
    s.rigaVuota();
    s.impostaDimensione(10);
    for (std::size_t i = 0; i < fogli.size(); ++i) {
        const FoglioSerie& f = fogli[i];
        s.impostaX(2);
        s.stampa(std::u16string(testi.scheda) + u" " + testoNumero(static_cast<std::int16_t>(i + 1)).substr(1) +
                     u":  " + testoNumero(f.numero1).substr(1) + u" + " + testoNumero(f.numero2).substr(1) + u" = " +
                     testoNumero(f.somma).substr(1) + u"   " + f.enunciato,
                 true);
        // A page holds about fifty lines; the list goes on at the top of the next.
        if (s.y() > 27 && i + 1 < fogli.size()) {
            s.nuovaPagina();
            s.impostaY(1.5);
        }
    }
}

}  // namespace tarsola
