/*
 * Makes a set of worksheets by playing each problem through a new instance of the program and
 * keeping the drawing it hands to its printer. disegnoSerie seeds the generator, has preparaSerie
 * draw the sheets at once, and returns a closure that disegnaSerie later runs on a given printer.
 * One generator serves every draw, rejected ones included, so a change in the number or order of
 * draws changes the set a seed gives.
 */
#include "serie.h"

#include "numeri.h"
#include "programma.h"
#include "testo.h"

#include <set>
#include <stdexcept>
#include <string>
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

// Plays one problem in a Programma of its own; casuale alone is passed in and carries on from one
// problem to the next. No box is clicked before the digits, so the three numbers must be typed in
// the order in which the program takes them.
FoglioSerie unProblema(const RichiestaSerie& r, int livello, FonteCasuale& casuale) {
    Programma p(28800, 16200, casuale);
    PaginaTenuta pagina;
    p.f1.impostaStampante(&pagina);
    p.avvia();
    Schermo& s = p.schermo;
    Form1& f = p.f1;
    Controllo* const lingue[] = {&f.COMitaliano, &f.COMFRANCESE, &f.ComINGLESE, &f.ComSPAGNOLO};
    Controllo* const livelli[] = {&f.Option2, &f.Option3, &f.Option4, &f.Option5, &f.Option6, &f.Option7};
    s.click(*lingue[static_cast<int>(r.lingua)]);
    // The level must satisfy livelloValido, as it becomes an index: 6 gives 0, 10 gives 2 and 16
    // gives 5, the last button.
    s.click(*livelli[(livello - 6) / 2]);
    s.click(f.avanzamento);
    scrivi(s, f.numero1);
    scrivi(s, f.numero2);
    scrivi(s, f.somma);
    s.click(f.controlla);
    s.click(f.stampa);
    if (!pagina.disegna) throw std::logic_error("the program printed no worksheet");
    // The values fill FoglioSerie by position. Neighbours share types, so two swapped here would
    // still compile and end up in the wrong fields.
    return {p.f1.numero1,
            p.f1.numero2,
            p.f1.somma,
            livello,
            p.modulo.testoProblema,
            p.modulo.oggetto,
            p.modulo.qualitaPrima,
            p.modulo.qualitaSeconda,
            std::move(pagina.disegna)};
}

}  // namespace

// Odd levels have no button: 7 would give index (7 - 6) / 2 = 0 in unProblema and be played as
// level 6.
bool livelloValido(int livello) { return livello >= livelloMinimo && livello <= livelloMassimo && livello % 2 == 0; }

std::u16string dataSerie(IdLingua lingua, int anno, int mese, int giorno) {
    const auto cifre = [](int n, std::size_t almeno) {
        std::string t = std::to_string(n);
        if (t.size() < almeno) t.insert(0, almeno - t.size(), '0');
        return std::u16string(t.begin(), t.end());
    };
    if (lingua == IdLingua::Inglese) return cifre(anno, 4) + u"-" + cifre(mese, 2) + u"-" + cifre(giorno, 2);
    return cifre(giorno, 2) + u"/" + cifre(mese, 2) + u"/" + cifre(anno, 4);
}

std::function<void(Stampante&)> disegnoSerie(const RichiestaSerie& richiesta, std::int64_t seme, Giorno giorno,
                                             std::optional<int> solo) {
    CasualeConSeme casuale(static_cast<std::uint64_t>(seme));
    const IntestazioneSerie intestazione{dataSerie(richiesta.lingua, giorno.anno, giorno.mese, giorno.giorno),
                                         utf16(std::to_string(seme))};
    const MessaggiSerie& testi = lingua(richiesta.lingua).testi.serie;
    // The sheets are drawn now, as the closure is built, so each run repeats the same set. testi
    // is held by reference and must outlive the closure.
    return [fogli = preparaSerie(richiesta, casuale), &testi, intestazione, solo](Stampante& s) {
        disegnaSerie(s, fogli, testi, intestazione, solo);
    };
}

std::u16string testoLivelli(const std::vector<int>& livelli) {
    std::u16string t;
    for (const int l : livelli) t += (t.empty() ? u"" : u", ") + testoNumero(static_cast<std::int16_t>(l)).substr(1);
    return t;
}

std::vector<FoglioSerie> preparaSerie(const RichiestaSerie& r, FonteCasuale& casuale) {
    if (r.livelli.empty()) throw std::invalid_argument("a set needs a level");
    std::vector<FoglioSerie> fogli;
    // The level is not part of the key, so a problem already met at one level counts as a repeat
    // at the next.
    std::set<std::tuple<std::u16string, std::u16string, std::u16string, int, int>> visti;
    // A level has at most three first numbers, the level's own count of second ones and the
    // word list's topics: past a thousand draws in a row that are all repeats, it has no
    // more, and the rest of its sheets take the problems as they come.
    constexpr int tentativi = 1000;
    const auto quanti = static_cast<long>(r.livelli.size());
    bool esaurito = false;
    while (static_cast<int>(fogli.size()) < r.quante) {
        const long k = static_cast<long>(fogli.size());
        // k is below quante, so the index stays below quanti. Three levels over ten sheets give 0
        // for k = 0 to 3, 1 for 4 to 6 and 2 for 7 to 9; with fewer sheets than levels, some
        // levels are skipped.
        const int livello = r.livelli[static_cast<std::size_t>(k * quanti / r.quante)];
        if (k > 0 && livello != fogli.back().livello) esaurito = false;  // a new level's problems
        FoglioSerie f = unProblema(r, livello, casuale);
        int i = 1;
        // i counts this sheet's draws. After 999 repeats the thousandth is taken unchecked and the
        // level is marked as used up; its later sheets then skip this loop and keep their first
        // draw.
        for (; !esaurito && i < tentativi && visti.count({f.oggetto, f.prima, f.seconda, f.numero1, f.numero2}); ++i)
            f = unProblema(r, livello, casuale);
        esaurito = esaurito || i == tentativi;
        visti.insert({f.oggetto, f.prima, f.seconda, f.numero1, f.numero2});
        fogli.push_back(std::move(f));
    }
    return fogli;
}

namespace {

std::u16string numero(int n) { return testoNumero(static_cast<std::int16_t>(n)).substr(1); }

// Above the worksheet, in the room its page leaves at the top: the sheet's number in the
// set and its level, then a line for the child's name and one for the date.
void intestaFoglio(Stampante& s, const FoglioSerie& f, int k, int n, const MessaggiSerie& t) {
    s.impostaCentimetri();
    s.impostaDimensione(10);
    s.impostaX(2);
    s.impostaY(0.2);
    s.stampa(std::u16string(t.scheda) + u" " + numero(k) + u" / " + numero(n) + u"      " + std::u16string(t.livello) +
                 u" " + numero(f.livello),
             true);
    const double alto = 0.9;
    const double sotto = alto + s.altezzaRiga(10);  // the lines to write on, under the words
    s.impostaX(2);
    s.impostaY(alto);
    s.stampa(std::u16string(t.nome) + u" ", false);
    s.linea(s.x(), sotto, 12, sotto);
    s.impostaX(13);
    s.impostaY(alto);
    s.stampa(std::u16string(t.data) + u" ", false);
    s.linea(s.x(), sotto, 18, sotto);
}

}  // namespace

void disegnaSerie(Stampante& s, const std::vector<FoglioSerie>& fogli, const MessaggiSerie& testi,
                  const IntestazioneSerie& intestazione, std::optional<int> solo) {
    const int n = static_cast<int>(fogli.size());
    if (solo) {
        if (*solo < 1 || *solo > n) throw std::out_of_range("no such sheet in the set");
        const FoglioSerie& f = fogli[static_cast<std::size_t>(*solo - 1)];
        intestaFoglio(s, f, *solo, n, testi);
        f.disegna(s);
        return;
    }
    for (int k = 1; k <= n; ++k) {
        const FoglioSerie& f = fogli[static_cast<std::size_t>(k - 1)];
        intestaFoglio(s, f, k, n, testi);
        f.disegna(s);
        s.nuovaPagina();
    }
    // Taken from the sheets, not the request: two sheets over all six levels list only 6 and 12.
    // Comparing with the last entry is enough because a level's sheets stand together.
    std::vector<int> livelli;
    for (const FoglioSerie& f : fogli)
        if (livelli.empty() || livelli.back() != f.livello) livelli.push_back(f.livello);
    s.impostaCentimetri();
    s.impostaX(2);
    s.impostaY(1.5);
    s.impostaDimensione(14);
    s.stampa(std::u16string(testi.soluzioni), true);
    s.impostaDimensione(10);
    s.impostaX(2);
    s.stampa(std::u16string(testi.nomeLingua) + u"   " + std::u16string(testi.livello) + u" " + testoLivelli(livelli) +
                 u"   " + intestazione.data + u"   " + numero(n) + u" " + std::u16string(testi.schede) + u"   " +
                 std::u16string(testi.seme) + u" " + intestazione.seme,
             true);
    s.rigaVuota();
    for (std::size_t i = 0; i < fogli.size(); ++i) {
        const FoglioSerie& f = fogli[i];
        s.impostaX(2);
        s.stampa(std::u16string(testi.scheda) + u" " + numero(static_cast<int>(i + 1)) + u":  " + numero(f.numero1) +
                     u" + " + numero(f.numero2) + u" = " + numero(f.somma) + u"   " + f.enunciato,
                 true);
        // A page holds about fifty lines; the list goes on at the top of the next.
        if (s.y() > 27 && i + 1 < fogli.size()) {
            // Reached only with answers still to come, so the list never ends on an empty page.
            // The new page starts at the corner, hence the margin set again.
            s.nuovaPagina();
            s.impostaY(1.5);
        }
    }
}

}  // namespace tarsola
