// The fuzzer: its input is a script of driver commands, one a line. Every command runs
// through the program as the driver runs it (a line the driver does not understand is
// passed over), and after each one what must always hold is checked; a breach aborts, so
// libFuzzer keeps the input that shows it.
//
// Besides the driver's commands, the line "print twice" prints, then prints again and
// checks that the second printing gives the same page and changes nothing else. A line
// "repeat N COMMAND" is run here as N lines of COMMAND, each checked; repeats and the ticks
// of one input are capped, so that no input stalls the run. The fuzzer's own line
// "set COUNTER N" puts a counter (minuti, secondi, numeroErrori, numeroProblema,
// scelteLingua) at N within its range, so that a short input reaches the counters' tops.
// The line "right N" types the next N letters of the statement shown into the focused box,
// one a step, and "right -K" types them until K are left, so that a slip can follow a right
// copy of any length.
//
// The copy is judged here as the child sees it, apart from the model's own bookkeeping:
// every text the copy box takes while it is open is held against the statement on screen,
// and each one that is not a beginning of it must be counted as an error at once, with the
// error window shown and the count on screen one higher.
//
// So is the exercise, from the screen and the child's own keys and clicks: the bars are
// counted from the pictures' drawings, in their colours, and their screen-reader names must
// say the count; a number box is taken exactly when its digits are its picture's bars; Check
// says right exactly when the total typed is the bars of both pictures; the statement then
// names the item, the two qualities and the numbers typed; every page printed shows the
// item and both qualities in both tables, the addends and the total sentence of the
// problem on screen; and once a language is chosen, no text on screen is another's.
#include "driver.h"
#include "lingue.h"
#include "numeri.h"
#include "testo.h"
#include "variabili.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace tarsola {
namespace {

// No tick command runs for longer than this many ticks, and no input for longer than the
// second limit (enough for the clock to reach its stop): a billion would stall the run.
constexpr long long tickMassimi = 5000;
constexpr long long tickPerIngresso = 20'000;
// No repeat runs a command more often than this.
constexpr long long ripetizioniMassime = 200;
// The clock's stop, in seconds: 32767 minutes and 59 seconds.
constexpr long long orologioMassimo = 32767LL * 60 + 59;

[[noreturn]] void violata(const std::string& cosa) {
    std::fprintf(stderr, "fuzz: broken: %s\n", cosa.c_str());
    std::abort();
}

void verifica(bool condizione, const char* cosa) {
    if (!condizione) violata(cosa);
}

std::int16_t variabile(const Form1& f, std::string_view nome) {
    std::int16_t valore = 0;
    perOgniVariabile(f, [&](std::string_view n, ValoreVariabile v) {
        if (n == nome)
            if (const auto* p = std::get_if<const std::int16_t*>(&v)) valore = **p;
    });
    return valore;
}

// The counters never wrap round: each stays where its own rules keep it.
void contatoriInRegola(const Programma& p) {
    const Form1& f = p.f1;
    for (const char* nome : {"scelteLingua", "minuti", "numeroProblema", "numeroErrori"})
        if (variabile(f, nome) < 0) violata(std::string(nome) + " is negative");
    verifica(f.secondi >= 0 && f.secondi < 60, "secondi outside 0-59");
    verifica(p.modulo.numeroErrori >= 0, "numeroErrori is negative");
    verifica(f.copia.lunghezzaAttesa >= 0 && f.copia.lunghezzaScritta >= 0, "a copy length is negative");
}

// The focus is nowhere, or on a control that can take it.
void focusInRegola(const Schermo& s) {
    const Controllo* c = s.focus();
    verifica(!c || s.puoPrendereFocus(*c), "the focus is on a control that cannot take it");
}

// A window that is not loaded holds its layout's starting values.
void scaricateComeNelLayout(const Schermo& s) {
    for (const auto& f : s.finestre()) {
        if (f->caricata) continue;
        verifica(!f->mostrata && f->caption == f->layout().caption, "an unloaded window is shown or retitled");
        for (const VoceLayout& v : f->layout().controlli) {
            const Controllo& c = (*f)[v.nome];
            const bool uguale = c.testo() == (v.testo ? std::u16string(v.testo) : std::u16string()) &&
                                c.visibile() == v.visibile && c.abilitato() == v.abilitato && c.caret() == 0 &&
                                !c.selezionato() && c.disegno().empty();
            if (!uguale) violata(f->nome() + "." + v.nome + " differs from its layout while unloaded");
        }
    }
}

// The bars a picture shows, counted from its drawing: boxes of a bar's shape in the row's
// colour, none of them drawn twice. None when HOME's box covers them.
constexpr Colore coloreRiga1{128, 128, 0};
constexpr Colore coloreRiga2{128, 0, 0};

std::optional<int> barreInVista(const Schermo& s, const Controllo& figura, Colore colore) {
    if (!s.suSchermo(figura)) return std::nullopt;
    int barre = 0;
    for (const Riquadro& q : figura.riquadri()) {
        if (q.x1 <= 1 && q.y1 <= 1 && q.x2 >= 100 && q.y2 >= 90) return std::nullopt;
        if (q.colore == colore && q.y1 == 20 && q.y2 == 80 && q.x2 - q.x1 == 7) ++barre;
    }
    return barre;
}

// The number a box's digits say, as a child reads it; none for an empty box or one with
// anything but digits.
std::optional<long long> cifreDi(const std::u16string& testo) {
    if (testo.empty()) return std::nullopt;
    long long n = 0;
    for (const char16_t c : testo) {
        if (c < u'0' || c > u'9') return std::nullopt;
        n = std::min(n * 10 + (c - u'0'), 1'000'000LL);
    }
    return n;
}

bool lettera(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c >= 0xC0; }

std::u16string spaziUnici(std::u16string_view testo) {
    std::u16string r;
    for (const char16_t c : testo) {
        if (c == u' ' || c == u'\r' || c == u'\n') {
            if (!r.empty() && r.back() != u' ') r.push_back(u' ');
        } else {
            r.push_back(c);
        }
    }
    while (!r.empty() && r.back() == u' ') r.pop_back();
    return r;
}

// A text as it is compared with a language's: its leading spaces, line breaks and colons
// left out, its runs of spaces one space, its first 200 units only.
std::u16string comeTesto(std::u16string_view testo) {
    std::size_t i = 0;
    while (i < testo.size() && (testo[i] == u' ' || testo[i] == u':' || testo[i] == u'\r' || testo[i] == u'\n')) ++i;
    return spaziUnici(testo.substr(i, 200));
}

// The interface texts and screen-reader names of a language that no other language has:
// one of them on screen says that language. A slot a language leaves as it was is not one.
std::vector<std::u16string> testiPropri(const Lingua& l) {
    auto tutti = [](const Lingua& k) {
        const TestiLingua& t = k.testi;
        const NomiAccessibili& n = k.nomi;
        std::vector<std::u16string> v;
        for (const Voce& x :
             {t.avanti,     t.scriviNumero,  t.livello,        t.controlla,     t.titolo,          t.riprova,
              t.scegli,     t.problemaN,     t.giusto,         t.contaMeglio,   t.ciSono,          t.inTutto,
              t.errori,     t.copio,         t.altroProblema,  t.staiLavorando, t.istruzioniCopia, t.mancano,
              t.caratteri,  t.osservaErrore, n.primoNumero,    n.secondoNumero, n.totale,          n.enunciato,
              n.copia,      n.primoOggetto,  n.secondoOggetto, n.primaQualita,  n.secondaQualita,  n.oggettoTotale,
              n.primaParte, n.secondaParte,  n.barre,          n.barra,         n.barreCoperte,    n.nessunaBarra}) {
            if (!x) continue;
            std::u16string t16 = comeTesto(std::u16string(x));
            if (t16.size() >= 3) v.push_back(t16);
        }
        return v;
    };
    std::vector<std::u16string> propri;
    for (const std::u16string& t : tutti(l)) {
        bool altrove = false;
        for (const Lingua& k : lingue)
            if (&k != &l)
                for (const std::u16string& u : tutti(k)) altrove = altrove || u == t;
        if (!altrove) propri.push_back(t);
    }
    return propri;
}

const std::array<std::vector<std::u16string>, 4>& testiDelleLingue() {
    static const std::array<std::vector<std::u16string>, 4> t{testiPropri(lingue[0]), testiPropri(lingue[1]),
                                                              testiPropri(lingue[2]), testiPropri(lingue[3])};
    return t;
}

// What a step is checked against: the state before it.
struct Prima {
    bool avviato = false;
    long long orologio = 0;
    bool copiaAperta = false;
    std::u16string enunciato;
    bool erroreCaricata = false;
    std::int16_t errori = 0;
    std::int16_t scelte = 0;
    std::int16_t problema = 0;
};

class Fuzz {
public:
    explicit Fuzz(std::ostream& nulla) : driver_(nulla, [](const std::string&) {}) {}

    // Returns false when the program has ended.
    bool riga(std::string_view r, bool prima) {
        if (r == "print twice") return stampaDueVolte();
        if (r.starts_with("repeat ")) return ripeti(r.substr(7), prima);
        if (r.starts_with("set ")) return imposta(r.substr(4));
        if (r.starts_with("right ")) return giuste(r.substr(6));
        std::string limitata;
        long long tick = r == "tick" ? 1 : 0;
        if (r.starts_with("tick ")) {
            // Over-long runs of ticks are cut; anything else is the driver's to judge.
            long long n = 0;
            const auto [fine, errore] = std::from_chars(r.data() + 5, r.data() + r.size(), n);
            if (errore == std::errc() && fine == r.data() + r.size() && n >= 0) {
                n = std::min({n, tickMassimi, std::max(0LL, tickPerIngresso - tickFatti_)});
                limitata = "tick " + std::to_string(n);
                tick = n;
            }
        }
        const Prima primaDi = fotografa();
        try {
            if (!driver_.esegui(limitata.empty() ? r : limitata, prima)) return false;
        } catch (const ErroreRiga&) {
            return true;  // a line the driver rejects changes nothing
        }
        sorveglia();
        tickFatti_ += tick;
        controlla(primaDi, tick);
        return true;
    }

private:
    static long long orologio(const Form1& f) { return static_cast<long long>(f.minuti) * 60 + f.secondi; }
    static bool copiaAperta(const Programma& p) {
        return p.schermo.suSchermo(p.f1.storia2) && p.f1.storia2.abilitato();
    }

    Prima fotografa() {
        sbagli_ = 0;
        const Programma* p = driver_.programma();
        if (!p) return {};
        return {true,
                orologio(p->f1),
                copiaAperta(*p),
                p->f1.storia.testo(),
                p->form3.caricata,
                p->modulo.numeroErrori,
                p->f1.scelteLingua,
                p->f1.numeroProblema};
    }

    // The copy box's change handling, watched: the text it is raised for is judged against
    // the statement on screen before the program judges it, and a slip must leave the error
    // counted, the error window up and the count on screen, when the handling ends.
    void sorveglia() {
        Programma* p = driver_.programma();
        if (!p || p == sorvegliato_) return;
        sorvegliato_ = p;
        ultimoTasto_ = 0;
        totaleScritto_ = 0;
        lingua_ = -1;
        allaScelta_.clear();
        guardati_.clear();
        pagineViste_ = driver_.registri().stampati.size();
        lettiVisti_ = driver_.registri().letti.size();
        sorvegliaEsercizio(*p);
        Controllo& box = p->f1.storia2;
        box.alCambio = [this, p, originale = box.alCambio] {
            const bool aperta = copiaAperta(*p);
            const bool sbaglio = aperta && !p->f1.storia.testo().starts_with(p->f1.storia2.testo());
            const std::int16_t errori = p->modulo.numeroErrori;
            if (originale) originale();
            if (!sbaglio) return;
            ++sbagli_;
            if (p->modulo.numeroErrori != std::min(errori + 1, 32767))
                violata("a slip took the error count from " + std::to_string(errori) + " to " +
                        std::to_string(p->modulo.numeroErrori));
            if (!p->form3.caricata || !p->form3.mostrata) violata("a slip did not show the error window");
            const Controllo& conteggio = p->f1.erroritesto;
            if (!p->schermo.suSchermo(conteggio) ||
                conteggio.testo() != p->f1.testoErrori + testoNumero(p->modulo.numeroErrori))
                violata("after a slip the error count on screen is not the count");
        };
    }

    // The exercise's handlers, watched: the keys typed in the number boxes, each box's
    // change (its digits the bars of its picture take it), the total as typed, Check (right
    // exactly when the total is the bars of both pictures, and then the statement names
    // what the screen shows), and the language chosen.
    void sorvegliaEsercizio(Programma& p) {
        Form1& f = p.f1;
        const Schermo& s = p.schermo;
        for (Controllo* box : {&f.numeroG1, &f.numeroG2, &f.totale})
            box->alTasto = [this, originale = box->alTasto](std::int16_t codice) {
                ultimoTasto_ = codice;
                if (originale) originale(codice);
            };
        auto numero = [this, &s](Controllo& box, const Controllo& figura, Colore colore, bool soloDopoCifre,
                                 const char* nome) {
            box.alCambio = [this, &s, &box, &figura, colore, soloDopoCifre, nome, originale = box.alCambio] {
                const bool aperta = s.suSchermo(box) && box.abilitato();
                const std::optional<long long> cifre = cifreDi(box.testo());
                const std::optional<int> barre = barreInVista(s, figura, colore);
                const bool daCifra = !soloDopoCifre || (ultimoTasto_ >= 48 && ultimoTasto_ <= 57);
                if (originale) originale();
                if (aperta && daCifra && cifre && barre && *cifre == *barre && box.abilitato())
                    violata(std::string(nome) + " holds the " + std::to_string(*barre) +
                            " bars of its picture, yet was not taken");
            };
        };
        numero(f.numeroG1, f.Picture1, coloreRiga1, false, "numeroG1");
        numero(f.numeroG2, f.Picture2, coloreRiga2, true, "numeroG2");
        f.totale.alCambio = [this, &f, originale = f.totale.alCambio] {
            if (ultimoTasto_ >= 48 && ultimoTasto_ <= 57)
                totaleScritto_ = f.totale.testo().empty() ? std::optional<long long>(0) : cifreDi(f.totale.testo());
            if (originale) originale();
        };
        f.controlla.alClick = [this, &f, &s, originale = f.controlla.alClick] {
            const std::optional<int> b1 = barreInVista(s, f.Picture1, coloreRiga1);
            const std::optional<int> b2 = barreInVista(s, f.Picture2, coloreRiga2);
            const std::optional<long long> totale = totaleScritto_;
            if (originale) originale();
            const bool giusto = s.suSchermo(f.TestoProblema);
            if (b1 && b2 && totale && giusto != (*totale == *b1 + *b2))
                violata("Check says " + std::string(giusto ? "right" : "wrong") + " to a total of " +
                        std::to_string(*totale) + " for " + std::to_string(*b1) + " and " + std::to_string(*b2) +
                        " bars");
            if (giusto && totale) enunciatoInRegola(f, *totale);
        };
        const std::pair<Controllo*, int> scelte[] = {
            {&f.COMitaliano, 0}, {&f.COMFRANCESE, 1}, {&f.ComINGLESE, 2}, {&f.ComSPAGNOLO, 3},
            {&f.italianosi, 0},  {&f.francesesi, 1},  {&f.inglesesi, 2},  {&f.spagnolosi, 3},
        };
        for (const auto& [c, l] : scelte)
            c->alClick = [this, &p, indice = l, originale = c->alClick] {
                lingua_ = indice;
                if (originale) originale();
                // What stood on screen then: a text the program leaves as it was (the error
                // window in front, the clock until its next tick) is not the choice's.
                allaScelta_.clear();
                for (const auto& finestra : p.schermo.finestre())
                    for (const auto& k : finestra->controlli())
                        allaScelta_[k.get()] = {k->versioneTesto(), k->nomeAccessibile()};
                guardati_.clear();
            };
    }

    // The statement Check shows names the item, the two qualities and the numbers the
    // child typed: the addends in the first sentence, the total in the second.
    static void enunciatoInRegola(const Form1& f, long long totale) {
        const std::u16string enunciato = spaziUnici(f.storia.testo());
        const std::size_t punto = enunciato.find(u". ");
        if (punto == std::u16string::npos) violata("the statement has no total sentence");
        const std::u16string addendi = enunciato.substr(0, punto), inTutto = enunciato.substr(punto + 2);
        auto numero = [](const std::u16string& testo, long long n, std::size_t da) {
            const std::u16string cifre = utf16(std::to_string(n));
            for (std::size_t i = testo.find(cifre, da); i != std::u16string::npos; i = testo.find(cifre, i + 1)) {
                const bool prima = i == 0 || testo[i - 1] < u'0' || testo[i - 1] > u'9';
                const std::size_t fine = i + cifre.size();
                const bool dopo = fine == testo.size() || testo[fine] < u'0' || testo[fine] > u'9';
                if (prima && dopo) return fine;
            }
            return std::u16string::npos;
        };
        const auto oggetto = spaziUnici(f.insieme.testo()), q1 = spaziUnici(f.qualita1.testo()),
                   q2 = spaziUnici(f.qualita2.testo());
        if (oggetto.empty() || addendi.find(oggetto) == std::u16string::npos ||
            inTutto.find(oggetto) == std::u16string::npos)
            violata("the statement does not name the item on screen");
        if (addendi.find(q1) == std::u16string::npos || addendi.find(q2) == std::u16string::npos)
            violata("the statement does not name both qualities on screen");
        const auto n1 = cifreDi(f.numeroG1.testo()), n2 = cifreDi(f.numeroG2.testo());
        if (!n1 || !n2) return;
        const std::size_t dopo1 = numero(addendi, *n1, 0);
        if (dopo1 == std::u16string::npos || numero(addendi, *n2, dopo1) == std::u16string::npos)
            violata("the statement's addends are not the numbers typed, " + std::to_string(*n1) + " and " +
                    std::to_string(*n2));
        if (numero(inTutto, totale, 0) == std::u16string::npos)
            violata("the statement's total is not the total typed, " + std::to_string(totale));
    }

    // The bars in sight are the numbers the boxes took, and each picture's name says them.
    void barreInRegola(const Programma& p) {
        const Form1& f = p.f1;
        const Schermo& s = p.schermo;
        const std::tuple<const Controllo&, const Controllo&, Colore> file[] = {{f.Picture1, f.numeroG1, coloreRiga1},
                                                                               {f.Picture2, f.numeroG2, coloreRiga2}};
        for (const auto& [figura, box, colore] : file) {
            const std::optional<int> barre = barreInVista(s, figura, colore);
            if (!barre) continue;
            const std::optional<long long> cifre = cifreDi(box.testo());
            if (s.suSchermo(box) && !box.abilitato() && cifre && *cifre != *barre)
                violata(figura.nome + " shows " + std::to_string(*barre) + " bars, yet its box took " +
                        std::to_string(*cifre));
            if (lingua_ < 0 || figura.nomeAccessibile().empty()) continue;
            const NomiAccessibili& nomi = lingue[static_cast<std::size_t>(lingua_)].nomi;
            const std::u16string& nome = figura.nomeAccessibile();
            const bool detto = *barre == 0   ? nome == std::u16string(nomi.nessunaBarra)
                               : *barre == 1 ? nome == std::u16string(nomi.barra)
                                             : nome == utf16(std::to_string(*barre) + " ") + std::u16string(nomi.barre);
            if (!detto)
                violata(figura.nome + " shows " + std::to_string(*barre) + " bars, yet its name is " + utf8(nome));
        }
    }

    // What was said aloud since the last step: nothing with reading off; in the interface's
    // language; the statement on screen, or words of the statement.
    void letturaInRegola(const Programma& p) {
        const auto& letti = driver_.registri().letti;
        for (; lettiVisti_ < letti.size(); ++lettiVisti_) {
            const auto& l = letti[lettiVisti_];
            if (l.taci) continue;
            if (!p.f1.leggeAdAltaVoce()) violata("something was said aloud with reading off");
            if (l.lingua != p.f1.linguaInterfaccia())
                violata("something was said in another language than the interface's");
            if (l.testo.empty()) violata("nothing was said aloud");
            if (l.testo == p.f1.storia.testo()) continue;
            for (std::size_t i = 0; i < l.testo.size();) {
                const std::size_t j = std::min(l.testo.find(u' ', i), l.testo.size());
                if (j == i || p.modulo.testoProblema.find(l.testo.substr(i, j - i)) == std::u16string::npos)
                    violata("said aloud \"" + utf8(l.testo) + "\", neither the statement on screen nor its words");
                i = j + 1;
            }
        }
    }

    // Each page printed since the last step shows the problem on screen: the item and both
    // qualities in both tables, the addends and the total sentence.
    void pagineInRegola(const Programma& p) {
        const auto& stampati = driver_.registri().stampati;
        for (; pagineViste_ < stampati.size(); ++pagineViste_) {
            const auto& pagina = stampati[pagineViste_];
            const Form1& f = p.f1;
            const std::u16string enunciato = spaziUnici(f.storia.testo());
            const std::size_t punto = enunciato.find(u". ");
            if (punto == std::u16string::npos) violata("a page was printed with no problem on screen");
            std::u16string tutto;
            for (const auto& o : pagina)
                if (!o.linea) tutto += o.testo + u" ";
            tutto = spaziUnici(tutto);
            auto inTabelle = [&](const std::u16string& testo) {
                bool prima = false, seconda = false;
                const std::u16string cercato = spaziUnici(testo);
                for (const auto& o : pagina)
                    if (!o.linea && spaziUnici(o.testo) == cercato) (o.y < 12.5 ? prima : seconda) = true;
                return prima && seconda;
            };
            for (const Controllo* c : {&f.insieme, &f.qualita1, &f.qualita2})
                if (!inTabelle(c->testo())) violata("a page printed lacks " + utf8(c->testo()) + " in a table");
            if (tutto.find(enunciato.substr(0, punto)) == std::u16string::npos)
                violata("a page printed lacks the addends " + utf8(enunciato.substr(0, punto)));
            std::u16string inTutto = enunciato.substr(punto + 2);
            inTutto = spaziUnici(inTutto.substr(0, inTutto.find_first_of(u"0123456789")));
            if (tutto.find(inTutto) == std::u16string::npos)
                violata("a page printed lacks the total sentence " + utf8(inTutto));
        }
    }

    // Once a language is chosen, no text on screen is one only another language has: none
    // written since, none of the captions and screen-reader names the choice sets.
    void linguaInRegola(const Programma& p) {
        if (lingua_ < 0) return;
        const auto& testi = testiDelleLingue();
        auto straniero = [&](const std::u16string& testo) {
            const std::u16string t = comeTesto(testo);
            if (t.empty()) return false;
            for (std::size_t l = 0; l < testi.size(); ++l)
                if (static_cast<int>(l) != lingua_)
                    for (const std::u16string& v : testi[l])
                        if (v.front() == t.front() && t.starts_with(v) &&
                            (t.size() == v.size() || !lettera(t[v.size()])))
                            return true;
            return false;
        };
        const Form1& f = p.f1;
        const Controllo* dellaScelta[] = {&f.avanzamento, &f.scegli, &f.controlla, &f.altroproblema, &f.scrivotesto};
        for (const auto& finestra : p.schermo.finestre()) {
            if (!finestra->caricata || !finestra->mostrata) continue;
            for (const auto& c : finestra->controlli()) {
                if (!p.schermo.suSchermo(*c)) continue;
                // A text and a name already checked since the choice are not checked again.
                auto& visto = guardati_[c.get()];
                if (visto.first == c->versioneTesto() + 1 && visto.second == c->nomeAccessibile()) continue;
                visto = {c->versioneTesto() + 1, c->nomeAccessibile()};
                const bool delBambino = c.get() == &f.storia2 || c.get() == &p.f3.Text1;
                const auto allora = allaScelta_.find(c.get());
                const bool nuovo = allora == allaScelta_.end();
                const bool scritto =
                    nuovo || allora->second.first != c->versioneTesto() ||
                    std::find(std::begin(dellaScelta), std::end(dellaScelta), c.get()) != std::end(dellaScelta);
                // Every name in the main window is the choice's.
                const bool nominato =
                    nuovo || allora->second.second != c->nomeAccessibile() || finestra.get() == &f.finestra;
                if ((!delBambino && scritto && straniero(c->testo())) || (nominato && straniero(c->nomeAccessibile())))
                    violata(c->nome + " says " + utf8(c->testo()) + " / " + utf8(c->nomeAccessibile()) +
                            ", another language's");
            }
        }
    }

    // right N: the next N letters of the statement on screen typed into the focused box, one
    // a step; right -K: as many as leave K to type. Nothing when the copy box is not open.
    bool giuste(std::string_view resto) {
        long long n = 0;
        const auto [fine, errore] = std::from_chars(resto.data(), resto.data() + resto.size(), n);
        if (errore != std::errc() || fine != resto.data() + resto.size()) return true;
        for (long long i = 0; i < ripetizioniMassime; ++i) {
            Programma* p = driver_.programma();
            if (!p || !copiaAperta(*p) || p->schermo.focus() != &p->f1.storia2) return true;
            const std::u32string enunciato = codici(p->f1.storia.testo());
            const std::size_t scritte = contaCaratteri(p->f1.storia2.testo());
            if (scritte >= enunciato.size()) return true;
            const long long restano = static_cast<long long>(enunciato.size() - scritte);
            if (n >= 0 ? i >= n : restano <= -n) return true;
            const Prima primaDi = fotografa();
            p->schermo.carattere(enunciato[scritte]);
            controlla(primaDi, 0);
            if (p->schermo.terminato()) return false;
        }
        return true;
    }

    // set COUNTER N: the counter at N, where its own rules could bring it.
    bool imposta(std::string_view resto) {
        Programma* p = driver_.programma();
        const auto spazio = resto.find(' ');
        if (!p || spazio == std::string_view::npos) return true;
        long long n = 0;
        const auto [fine, errore] = std::from_chars(resto.data() + spazio + 1, resto.data() + resto.size(), n);
        if (errore != std::errc() || fine != resto.data() + resto.size()) return true;
        const std::string_view nome = resto.substr(0, spazio);
        auto metti = [&](std::int16_t& contatore, long long massimo) {
            contatore = static_cast<std::int16_t>(std::clamp(n, 0LL, massimo));
        };
        if (nome == "minuti") metti(p->f1.minuti, 32767);
        else if (nome == "secondi") metti(p->f1.secondi, 59);
        else if (nome == "numeroErrori") metti(p->modulo.numeroErrori, 32767);
        else if (nome == "numeroProblema") metti(p->f1.numeroProblema, 32767);
        else if (nome == "scelteLingua") metti(p->f1.scelteLingua, 32767);
        return true;
    }

    bool ripeti(std::string_view resto, bool prima) {
        const auto spazio = resto.find(' ');
        long long n = 0;
        const auto [fine, errore] = std::from_chars(resto.data(), resto.data() + std::min(spazio, resto.size()), n);
        if (spazio == std::string_view::npos || errore != std::errc() || fine != resto.data() + spazio || n < 0)
            return true;  // not a repeat the driver would take
        const std::string_view comando = resto.substr(spazio + 1);
        if (comando.starts_with("repeat") || comando.starts_with("print twice")) return true;
        for (long long i = 0; i < std::min(n, ripetizioniMassime); ++i) {
            if (!riga(comando, prima)) return false;
            prima = false;
        }
        return true;
    }

    void controlla(const Prima& prima, long long tick) {
        Programma* p = driver_.programma();
        if (!p) return;
        contatoriInRegola(*p);
        focusInRegola(p->schermo);
        scaricateComeNelLayout(p->schermo);
        barreInRegola(*p);
        pagineInRegola(*p);
        letturaInRegola(*p);
        linguaInRegola(*p);
        // From the first time the copy box is empty, the copy is always a beginning of the
        // statement it copies.
        const std::u16string& copia = p->f1.storia2.testo();
        if (copia.empty()) copiaIniziata_ = true;
        if (copiaIniziata_ && !p->modulo.testoProblema.starts_with(copia))
            violata("the copy is not a beginning of the statement");
        const Form1& f = p->f1;
        // The error window never says error 0, and one newly opened comes with an error.
        if (p->form3.caricata && p->f3.errore.testo() == p->modulo.testoOsservaErrore + testoNumero(0))
            violata("the error window says error 0");
        // While the copy box is open, the statement on screen is the one the copy is checked
        // against, what is left to type is what the screen says, and a copy that holds the
        // whole statement is over.
        if (copiaAperta(*p)) {
            const std::u16string& enunciato = f.storia.testo();
            if (!p->schermo.suSchermo(f.storia) || enunciato != p->modulo.testoProblema)
                violata("the statement on screen is not the one the copy is checked against");
            if (p->schermo.suSchermo(f.lunghezzaTesto) && enunciato.starts_with(copia)) {
                const auto davvero = static_cast<std::int16_t>(contaCaratteri(enunciato) - contaCaratteri(copia));
                if (f.lunghezzaTesto.testo() != f.testoMancano + u" " + testoNumero(davvero) + u" " + f.testoCaratteri)
                    violata("the letters left on screen are not " + std::to_string(davvero));
            }
            if (!copia.empty() && copia == enunciato) violata("the whole statement is copied, yet the copy goes on");
        }
        if (!prima.avviato) return;
        if (p->form3.caricata && !prima.erroreCaricata && p->modulo.numeroErrori <= 0)
            violata("an error window opened with no error counted");
        // The choices of a language only grow, one a step, and stop at their top; the problem
        // number grows by one a step, stops at its top, or starts again at 1.
        const long long scelte = f.scelteLingua - prima.scelte;
        if (scelte < 0 || scelte > 1 || (prima.scelte == 32767 && scelte != 0))
            violata("the language choices went from " + std::to_string(prima.scelte) + " to " +
                    std::to_string(f.scelteLingua));
        if (f.numeroProblema != prima.problema && f.numeroProblema != 1 &&
            f.numeroProblema != std::min(prima.problema + 1, 32767))
            violata("the problem number went from " + std::to_string(prima.problema) + " to " +
                    std::to_string(f.numeroProblema));
        // A tick of N moves the clock by exactly N seconds, until it stops at its limit.
        if (tick > 0 && orologio(f) != std::min(prima.orologio + tick, orologioMassimo))
            violata("tick " + std::to_string(tick) + " moved the clock from " + std::to_string(prima.orologio) +
                    " to " + std::to_string(orologio(f)) + " seconds");
        // Without a tick the clock stays, or starts again at 0 (ZERO).
        if (tick == 0 && orologio(f) != prima.orologio && orologio(f) != 0)
            violata("the clock moved from " + std::to_string(prima.orologio) + " to " + std::to_string(orologio(f)) +
                    " seconds with no tick");
        // The clock on screen says the clock's time after every tick that moved it.
        if (tick > 0 && prima.orologio < orologioMassimo &&
            !f.oraggiornata.testo().ends_with(u"Min. " + testoNumero(f.minuti) + u"  sec. " + testoNumero(f.secondi)))
            violata("the clock on screen does not say the clock's time");
        // The statement stays as it is while the copy box is open.
        if (prima.copiaAperta && copiaAperta(*p) && f.storia.testo() != prima.enunciato)
            violata("the statement changed while the copy box was open");
        // Each slip counts one error, up to the counter's top. Only a new problem or ZERO
        // sets the count back to 0, and both close the copy box: while it stays open the
        // count moves by the slips exactly; otherwise it may also hold the slips since.
        const long long sbagli = sbagli_;
        const long long errori = p->modulo.numeroErrori;
        const long long atteso = std::min<long long>(prima.errori + sbagli, 32767);
        const bool rimessoAZero = !(prima.copiaAperta && copiaAperta(*p)) && errori <= sbagli;
        if (errori != atteso && !rimessoAZero)
            violata("the error count went from " + std::to_string(prima.errori) + " to " + std::to_string(errori) +
                    " for " + std::to_string(sbagli) + " slip(s) judged");
    }

    bool stampaDueVolte() {
        Programma* p = driver_.programma();
        if (!p || !p->f1.stampa.visibile() || !p->f1.stampa.abilitato()) return true;
        try {
            driver_.esegui("click stampa", false);
            const std::size_t pagine = driver_.registri().stampati.size();
            const std::string prima = statoSenzaPagine();
            driver_.esegui("click stampa", false);
            const auto& stampati = driver_.registri().stampati;
            verifica(statoSenzaPagine() == prima, "printing again changed the program's state");
            verifica(stampati.size() == pagine + (pagine > 0 ? 1 : 0), "printing again printed no page");
            if (pagine > 0)
                verifica(paginaJson(stampati[pagine]).scrivi() == paginaJson(stampati[pagine - 1]).scrivi(),
                         "printing again gave a different page");
        } catch (const ErroreRiga&) {
            violata("the driver rejected its own click on stampa");
        }
        controlla(Prima{}, 0);
        return !p->schermo.terminato();
    }

    std::string statoSenzaPagine() {
        const std::vector<StampanteRegistrata::Pagina> nessuna;
        const Registri r = driver_.registri();
        return statoJson(*driver_.programma(), Registri{r.messaggi, nessuna, r.letti}).scrivi();
    }

    Driver driver_;
    Programma* sorvegliato_ = nullptr;        // the program whose copy box is watched
    int ultimoTasto_ = 0;                     // the last key pressed in a number box
    std::optional<long long> totaleScritto_;  // the total the child typed, as the keys made it
    int lingua_ = -1;                         // the language the child chose
    std::size_t pagineViste_ = 0;             // the pages printed so far, each checked once
    std::size_t lettiVisti_ = 0;              // what was said aloud so far, each checked once
    // The texts and names on screen when it was chosen.
    std::unordered_map<const Controllo*, std::pair<std::uint64_t, std::u16string>> allaScelta_;
    // The text's version and the name each control on screen had when last checked.
    std::unordered_map<const Controllo*, std::pair<std::uint64_t, std::u16string>> guardati_;
    long long sbagli_ = 0;  // slips this step, as judged here
    bool copiaIniziata_ = false;
    long long tickFatti_ = 0;
};

}  // namespace
}  // namespace tarsola

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t quanti) {
    std::ostream nulla(nullptr);  // get and dump answer into nothing
    tarsola::Fuzz fuzz(nulla);
    const std::string_view testo(reinterpret_cast<const char*>(dati), quanti);
    bool prima = true;
    std::size_t inizio = 0;
    while (inizio <= testo.size()) {
        std::size_t fine = testo.find('\n', inizio);
        if (fine == std::string_view::npos) fine = testo.size();
        std::string_view r = testo.substr(inizio, fine - inizio);
        if (!r.empty() && r.back() == '\r') r.remove_suffix(1);
        if (!r.empty() && r.front() != '#') {
            if (!fuzz.riga(r, prima)) break;
            prima = false;
        }
        inizio = fine + 1;
    }
    return 0;
}
