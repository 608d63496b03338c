#include "serie.h"

#include "elenco_nomi.h"
#include "numeri.h"
#include "programma.h"
#include "testo.h"

#include <algorithm>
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
    s.click(*livelli[(livello - 6) / 2]);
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
            livello,
            p.modulo.testoProblema,
            p.modulo.oggetto,
            p.modulo.qualitaPrima,
            p.modulo.qualitaSeconda,
            {},
            p.f1.datiScheda(),
            {p.f1.Picture1.riquadri(), p.f1.Picture2.riquadri()},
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
                                         utf16(std::to_string(seme)),
                                         comandoSerie(richiesta, seme),
                                         indirizzoSerie(richiesta, seme),
                                         richiesta.grande,
                                         richiesta.grigio};
    const MessaggiSerie& testi = lingua(richiesta.lingua).testi.serie;
    return [fogli = preparaSerie(richiesta, casuale), &testi, intestazione, solo](Stampante& s) {
        disegnaSerie(s, fogli, testi, intestazione, solo);
    };
}

std::u16string testoLivelli(const std::vector<int>& livelli) {
    std::u16string t;
    for (const int l : livelli) t += (t.empty() ? u"" : u", ") + testoNumero(static_cast<std::int16_t>(l)).substr(1);
    return t;
}

std::vector<int> livelliDaTesto(std::u16string_view testo) {
    const auto uno = [](std::u16string_view t) -> std::optional<int> {
        while (!t.empty() && t.front() == u' ') t.remove_prefix(1);
        while (!t.empty() && t.back() == u' ') t.remove_suffix(1);
        if (t.empty() || t.size() > 2) return std::nullopt;
        int v = 0;
        for (const char16_t c : t) {
            if (c < u'0' || c > u'9') return std::nullopt;
            v = v * 10 + (c - u'0');
        }
        return livelloValido(v) ? std::optional<int>(v) : std::nullopt;
    };
    std::vector<int> livelli;
    const std::size_t trattino = testo.find(u'-');
    if (trattino != std::u16string_view::npos && testo.find(u',') == std::u16string_view::npos &&
        testo.find(u'-', trattino + 1) == std::u16string_view::npos) {
        const auto da = uno(testo.substr(0, trattino)), a = uno(testo.substr(trattino + 1));
        if (!da || !a || *da > *a) return {};
        for (int v = *da; v <= *a; v += 2) livelli.push_back(v);
        return livelli;
    }
    for (std::size_t i = 0; i <= testo.size();) {
        const std::size_t virgola = std::min(testo.find(u',', i), testo.size());
        const auto v = uno(testo.substr(i, virgola - i));
        if (!v) return {};
        livelli.push_back(*v);
        i = virgola + 1;
    }
    std::sort(livelli.begin(), livelli.end());
    livelli.erase(std::unique(livelli.begin(), livelli.end()), livelli.end());
    return livelli;
}

std::vector<FoglioSerie> preparaSerie(const RichiestaSerie& r, FonteCasuale& casuale) {
    if (r.livelli.empty()) throw std::invalid_argument("a set needs a level");
    std::vector<FoglioSerie> fogli;
    std::set<std::tuple<std::u16string, std::u16string, std::u16string, int, int>> visti;
    // A level has at most three first numbers, the level's own count of second ones and the
    // word list's topics: past a thousand draws in a row that are all repeats, it has no
    // more, and the rest of its sheets take the problems as they come.
    constexpr int tentativi = 1000;
    const auto quanti = static_cast<long>(r.livelli.size());
    bool esaurito = false;
    while (static_cast<int>(fogli.size()) < r.quante) {
        const long k = static_cast<long>(fogli.size());
        const int livello = r.livelli[static_cast<std::size_t>(k * quanti / r.quante)];
        if (k > 0 && livello != fogli.back().livello) esaurito = false;  // a new level's problems
        FoglioSerie f = unProblema(r, livello, casuale);
        int i = 1;
        for (; !esaurito && i < tentativi && visti.count({f.oggetto, f.prima, f.seconda, f.numero1, f.numero2}); ++i)
            f = unProblema(r, livello, casuale);
        esaurito = esaurito || i == tentativi;
        visti.insert({f.oggetto, f.prima, f.seconda, f.numero1, f.numero2});
        if (static_cast<std::size_t>(k) < r.nomi.size()) f.nome = r.nomi[static_cast<std::size_t>(k)];
        fogli.push_back(std::move(f));
    }
    return fogli;
}

namespace {

// The levels as a command line gives them: "10", "6-10" for a run of them, else "6,12".
std::string livelliDaComando(const std::vector<int>& livelli) {
    bool seguiti = livelli.size() > 1;
    for (std::size_t i = 1; i < livelli.size(); ++i) seguiti = seguiti && livelli[i] == livelli[i - 1] + 2;
    if (seguiti) return std::to_string(livelli.front()) + "-" + std::to_string(livelli.back());
    std::string t;
    for (const int l : livelli) t += (t.empty() ? "" : ",") + std::to_string(l);
    return t;
}

// A word of a command line as a shell takes it: as it is when it holds nothing a shell
// reads otherwise, else in single quotes.
std::u16string perLaShell(const std::u16string& parola) {
    const bool semplice = !parola.empty() && std::all_of(parola.begin(), parola.end(), [](char16_t c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'.' ||
               c == u'_' || c == u'-' || c == u'/' || c == u'+' || c == u',' || c >= 0x80;
    });
    if (semplice && parola.front() != u'-') return parola;
    std::u16string q = u"'";
    for (const char16_t c : parola) q += c == u'\'' ? std::u16string(u"'\\''") : std::u16string(1, c);
    return q + u"'";
}

}  // namespace

std::u16string comandoSerie(const RichiestaSerie& r, std::int64_t seme) {
    std::u16string c =
        utf16("tarsola --worksheets " + std::to_string(r.quante) + " --language " + lingua(r.lingua).codice +
              " --level " + livelliDaComando(r.livelli) + " --seed " + std::to_string(seme));
    if (!r.nomi.empty()) c += u" --names " + perLaShell(r.fileNomi.empty() ? std::u16string(u"FILE") : r.fileNomi);
    if (r.grande) c += u" --large";
    if (r.grigio) c += u" --grey";
    return c;
}

std::u16string indirizzoSerie(const RichiestaSerie& r, std::int64_t seme) {
    std::string a = "schede.html?language=" + std::string(lingua(r.lingua).codice) +
                    "&level=" + livelliDaComando(r.livelli) + "&count=" + std::to_string(r.quante) +
                    "&seed=" + std::to_string(seme);
    if (r.grande) a += "&large=1";
    if (r.grigio) a += "&grey=1";
    return utf16(a);
}

namespace {

std::u16string numero(int n) { return testoNumero(static_cast<std::int16_t>(n)).substr(1); }

// The two greys a black-and-white printer tells apart, for the first row and the second.
constexpr Colore grigioChiaro{150, 150, 150};
constexpr Colore grigioScuro{60, 60, 60};

// Where the name is printed on its line, and how large: the line runs from after its
// caption to x = 12.
constexpr double fineRigaNome = 12;

struct Misure {
    double punti;  // the texts' size at the top
    double nome;   // the largest a name is printed
    double alto;   // the caption's top
    double sotto;  // the line to write on, under it
};
Misure misureDi(Stampante& s, bool grande) {
    if (grande) return {16, 18, 1.0, 2.2};
    s.impostaDimensione(10);
    return {10, 12, 0.9, 0.9 + s.altezzaRiga(10)};
}

// Above the worksheet, in the room its page leaves at the top: the sheet's number in the
// set and its level, then the child's name, or a line for it, and a line for the date. In
// large print the lines are lower and wider apart, for a large hand.
void intestaFoglio(Stampante& s, const FoglioSerie& f, int k, int n, const MessaggiSerie& t, bool grande) {
    s.impostaCentimetri();
    const Misure m = misureDi(s, grande);
    s.impostaDimensione(grande ? 14 : 10);
    s.impostaX(2);
    s.impostaY(0.2);
    s.stampa(std::u16string(t.scheda) + u" " + numero(k) + u" / " + numero(n) + u"      " + std::u16string(t.livello) +
                 u" " + numero(f.livello),
             true);
    s.impostaDimensione(m.punti);
    s.impostaX(2);
    s.impostaY(m.alto);
    s.stampa(std::u16string(t.nome) + u" ", false);
    const double inizio = s.x();
    if (!f.nome.empty()) {
        // The name stands on the line, as large as fits it.
        const NomeAdattato a = adattaNome(s, f.nome, fineRigaNome - inizio, m.nome, 8);
        s.impostaDimensione(a.punti);
        s.impostaX(inizio);
        s.impostaY(m.sotto - s.altezzaRiga(a.punti));
        s.stampa(a.testo, false);
        s.impostaDimensione(m.punti);
    }
    s.linea(inizio, m.sotto, fineRigaNome, m.sotto);
    s.impostaX(grande ? 12.6 : 13);
    s.impostaY(m.alto);
    s.stampa(std::u16string(t.data) + u" ", false);
    s.linea(s.x(), m.sotto, grande ? 19.5 : 18, m.sotto);
}

// The problem's two rows of bars, as the pictures showed them on screen: each picture's
// frame and its bars, in the rows' colours or in two greys, under each half of the first
// table.
void disegnaBarre(Stampante& s, const FoglioSerie& f, const Striscia& striscia, bool grigio) {
    for (int i = 0; i < 2; ++i) {
        const double x1 = 2 + 6.0 * i, x2 = x1 + 6, y1 = striscia.alto, y2 = striscia.basso;
        s.linea(x1, y1, x2, y1);
        s.linea(x2, y1, x2, y2);
        s.linea(x2, y2, x1, y2);
        s.linea(x1, y2, x1, y1);
        const auto x = [&](double u) { return x1 + (x2 - x1) * u / 100; };
        const auto y = [&](double u) { return y1 + (y2 - y1) * u / 100; };
        for (const Riquadro& r : f.barre[i])
            s.riquadroPieno(x(r.x1), y(r.y1), x(r.x2), y(r.y2),
                            grigio ? (i == 0 ? grigioChiaro : grigioScuro) : r.colore);
    }
}

void disegnaFoglio(Stampante& s, const FoglioSerie& f, int k, int n, const MessaggiSerie& t,
                   const IntestazioneSerie& intestazione) {
    intestaFoglio(s, f, k, n, t, intestazione.grande);
    if (intestazione.grande) {
        disegnaSchedaGrande(s, f.dati);
        disegnaBarre(s, f, strisciaBarreGrande, intestazione.grigio);
    } else {
        f.disegna(s);
        disegnaBarre(s, f, strisciaBarre, intestazione.grigio);
    }
}

// The teacher's page: its title, what the set is and what makes it again, then a table of
// the sheets, by level in a mixed set, in large type; a page holds what fits, and the table
// goes on at the top of the next under its heading again.
class PaginaSoluzioni {
public:
    PaginaSoluzioni(Stampante& s, const MessaggiSerie& t, bool nomi) : s_(s), t_(t), nomi_(nomi) {}

    void cima(const std::vector<FoglioSerie>& fogli, const IntestazioneSerie& intestazione) {
        std::vector<int> livelli;
        for (const FoglioSerie& f : fogli)
            if (livelli.empty() || livelli.back() != f.livello) livelli.push_back(f.livello);
        s_.impostaCentimetri();
        s_.impostaX(1);
        s_.impostaY(0.6);
        s_.impostaDimensione(18);
        s_.stampa(std::u16string(t_.perInsegnante), true);
        s_.impostaDimensione(12);
        s_.impostaX(1);
        s_.stampa(std::u16string(t_.nomeLingua) + u"   " + std::u16string(t_.livello) + u" " + testoLivelli(livelli) +
                      u"   " + intestazione.data + u"   " + numero(static_cast<int>(fogli.size())) + u" " +
                      std::u16string(t_.schede) + u"   " + std::u16string(t_.seme) + u" " + intestazione.seme,
                  true);
        s_.impostaDimensione(9);
        s_.impostaX(1);
        s_.stampa(intestazione.comando, true);
        s_.impostaX(1);
        s_.stampa(intestazione.indirizzo, true);
        s_.impostaY(s_.y() + 0.4);
        intestazione_();
    }

    void gruppo(int livello) {
        spazio(1.0);
        s_.impostaDimensione(14);
        s_.impostaX(1);
        s_.impostaY(s_.y() + 0.15);
        s_.stampa(std::u16string(t_.livello) + u" " + numero(livello), true);
    }

    void riga(const FoglioSerie& f, int k) {
        spazio(altezza);
        const double y = s_.y();
        s_.impostaDimensione(16);
        s_.impostaY(y + 0.1);
        s_.impostaX(1);
        s_.stampa(numero(k), false);
        if (nomi_) stampaAdattato(s_, f.nome, xNome, xLivello - xNome - 0.3, 16, 9, false);
        s_.impostaX(xLivello);
        s_.stampa(numero(f.livello), false);
        s_.impostaX(xSoluzione);
        s_.stampa(numero(f.numero1) + u" + " + numero(f.numero2) + u" = " + numero(f.somma), false);
        s_.linea(1, y + altezza, 19, y + altezza);
        s_.impostaY(y + altezza);
    }

private:
    static constexpr double altezza = 0.9;  // a row, with room around its large type
    static constexpr double fondo = 28.2;   // where a page's table ends
    static constexpr double xNome = 2.6;

    Stampante& s_;
    const MessaggiSerie& t_;
    bool nomi_;
    double xLivello = nomi_ ? 11.6 : 2.6;
    double xSoluzione = nomi_ ? 14 : 6;

    // The table's heading, at the top of its first page and of every page it goes on to.
    void intestazione_() {
        const double y = s_.y();
        s_.impostaDimensione(11);
        s_.impostaX(1);
        s_.stampa(std::u16string(t_.scheda), false);
        if (nomi_) {
            s_.impostaX(xNome);
            s_.stampa(std::u16string(t_.nome), false);
        }
        s_.impostaX(xLivello);
        s_.stampa(std::u16string(t_.livello), false);
        s_.impostaX(xSoluzione);
        s_.stampa(std::u16string(t_.soluzione), false);
        s_.linea(1, y + 0.6, 19, y + 0.6);
        s_.impostaY(y + 0.6);
    }

    // What follows goes on the next page when this one has not room for it.
    void spazio(double quanto) {
        if (s_.y() + quanto <= fondo) return;
        s_.nuovaPagina();
        s_.impostaCentimetri();
        s_.impostaY(1);
        intestazione_();
    }
};

}  // namespace

std::vector<std::u16string> nomiTagliati(Stampante& misura, const RichiestaSerie& r) {
    std::vector<std::u16string> tagliati;
    // Where a sheet's name line begins: after its caption, at the caption's size.
    const Misure m = misureDi(misura, r.grande);
    misura.impostaDimensione(m.punti);
    const double inizio = 2 + misura.misura(std::u16string(lingua(r.lingua).testi.serie.nome) + u" ");
    for (const std::u16string& nome : r.nomi)
        if (adattaNome(misura, nome, fineRigaNome - inizio, m.nome, 8).tagliato) tagliati.push_back(nome);
    return tagliati;
}

std::u16string messaggioNomiTagliati(Stampante& misura, const RichiestaSerie& r, const MessaggiSerie& testi) {
    std::u16string elenco;
    for (const std::u16string& n : nomiTagliati(misura, r)) elenco += (elenco.empty() ? u"" : u", ") + nomeDetto(n);
    return elenco.empty() ? elenco : sostituisci(testi.nomiTagliati, {elenco});
}

void disegnaSerie(Stampante& s, const std::vector<FoglioSerie>& fogli, const MessaggiSerie& testi,
                  const IntestazioneSerie& intestazione, std::optional<int> solo) {
    const int n = static_cast<int>(fogli.size());
    if (solo) {
        if (*solo < 1 || *solo > n) throw std::out_of_range("no such sheet in the set");
        disegnaFoglio(s, fogli[static_cast<std::size_t>(*solo - 1)], *solo, n, testi, intestazione);
        return;
    }
    for (int k = 1; k <= n; ++k) {
        disegnaFoglio(s, fogli[static_cast<std::size_t>(k - 1)], k, n, testi, intestazione);
        s.nuovaPagina();
    }
    const bool nomi = std::any_of(fogli.begin(), fogli.end(), [](const FoglioSerie& f) { return !f.nome.empty(); });
    const bool misti = !fogli.empty() && fogli.front().livello != fogli.back().livello;
    PaginaSoluzioni pagina(s, testi, nomi);
    pagina.cima(fogli, intestazione);
    for (int k = 1; k <= n; ++k) {
        const FoglioSerie& f = fogli[static_cast<std::size_t>(k - 1)];
        if (misti && (k == 1 || fogli[static_cast<std::size_t>(k - 2)].livello != f.livello)) pagina.gruppo(f.livello);
        pagina.riga(f, k);
    }
}

}  // namespace tarsola
