// The program in a web page: the same model and program as on the desktop, compiled to
// WebAssembly. The page's script (web/vista.js) mirrors the model's windows and controls
// through the functions below, generically: it is told what exists, then what changed.
// Every user action is one call that runs the model's handling to its end.
#include "json.h"
#include "layout.h"
#include "lingue.h"
#include "misura.h"
#include "programma.h"
#include "scheda.h"
#include "serie.h"
#include "stampante.h"
#include "stato.h"
#include "testo.h"

#include <emscripten.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace tarsola {
namespace {

// The page's side: a modal message box that the script resolves when OK is pressed (the
// model's handling waits meanwhile, as it does on the desktop), a text's width for the
// printed page, and a printed page handed to the browser's print dialog.
EM_ASYNC_JS(void, tw_messaggio_js, (const char* testo), { await Module.tarsolaMessaggio(UTF8ToString(testo)); });
EM_JS(double, tw_larghezza_js, (const char* testo, double punti),
      { return Module.tarsolaLarghezzaTesto(UTF8ToString(testo), punti); });
EM_JS(double, tw_altezza_riga_js, (double punti), { return Module.tarsolaAltezzaRiga(punti); });
EM_JS(void, tw_stampa_js, (const char* pagina), { Module.tarsolaStampa(UTF8ToString(pagina)); });

Json colore(const std::optional<Colore>& c) { return c ? Json(esadecimale(*c)) : Json(nullptr); }

Json carattere(const Carattere& c) {
    Json j = Json::oggetto();
    j.aggiungi("points", c.punti);
    j.aggiungi("bold", c.grassetto);
    j.aggiungi("underline", c.sottolineato);
    return j;
}

// The A4 page of the browser's print: 5 mm margins, so 20 cm of printable width, texts
// measured in the page's own face by the page.
class StampanteWeb : public StampanteBase, public DestinazioneStampa {
public:
    EsitoStampa stampaPagina(std::function<void(Stampante&)> disegna) override {
        ops_ = Json::Array{};
        impostaX(0);
        impostaY(0);
        disegna(*this);
        return fine();
    }
    void linea(double x1, double y1, double x2, double y2) override {
        Json j = Json::oggetto();
        j.aggiungi("op", "line");
        j.aggiungi("x1", x1);
        j.aggiungi("y1", y1);
        j.aggiungi("x2", x2);
        j.aggiungi("y2", y2);
        ops_.push_back(std::move(j));
    }
    void nuovaPagina() override {
        Json j = Json::oggetto();
        j.aggiungi("op", "page");
        ops_.push_back(std::move(j));
        aCapoPagina();
    }
    EsitoStampa fine() override {
        Json pagina = Json::oggetto();
        pagina.aggiungi("ops", std::move(ops_));
        ops_ = Json::Array{};
        if (soloPagina_) {  // for the browser's own print: the page, and no dialog opened
            pagina_ = pagina.scrivi();
            return EsitoStampa::di(EsitoStampa::Tipo::Stampata);
        }
        tw_stampa_js(pagina.scrivi().c_str());
        // The browser's print dialog is open: whether a page comes out is the user's to
        // say there, so the program claims nothing more.
        return EsitoStampa::di(EsitoStampa::Tipo::Stampata);
    }
    double altezzaRiga(double punti) const override { return tw_altezza_riga_js(punti); }
    double larghezzaStampabile() const override { return 20.0; }

    // The page a drawing makes, as fine() would hand it to the print dialog.
    std::string soloPagina(const std::function<void(Stampante&)>& disegna) {
        soloPagina_ = true;
        stampaPagina(disegna);
        soloPagina_ = false;
        return std::move(pagina_);
    }

protected:
    double scrivi(const std::u16string& testo, double x, double y) override {
        Json j = Json::oggetto();
        j.aggiungi("op", "text");
        j.aggiungi("x", x);
        j.aggiungi("y", y);
        j.aggiungi("size", punti());
        j.aggiungi("text", utf8(testo));
        ops_.push_back(std::move(j));
        return larghezza(testo);
    }
    double larghezza(const std::u16string& testo) const override {
        return tw_larghezza_js(utf8(testo).c_str(), punti());
    }

private:
    Json::Array ops_;
    bool soloPagina_ = false;
    std::string pagina_;
};

class DialoghiWeb : public Dialoghi {
public:
    void messaggio(const std::u16string& testo) override { tw_messaggio_js(utf8(testo).c_str()); }
};

// Remembers what changed since the page last asked.
class Cambiamenti : public Osservatore {
public:
    void controlloCambiato(const Controllo& c, Proprieta) override { controlli.insert(&c); }
    void finestraCambiata(const Finestra& f) override { finestre.insert(&f); }
    void terminato() override { fine = true; }
    std::set<const Controllo*> controlli;
    std::set<const Finestra*> finestre;
    std::set<const Finestra*> soloFinestre;  // changed before the structure was told: their controls are current
    bool fine = false;
};

struct Pagina {
    CasualeDiSistema casuale;
    std::unique_ptr<Programma> programma;
    DialoghiWeb dialoghi;
    StampanteWeb stampante;
    Cambiamenti cambiamenti;
    std::vector<Controllo*> controlli;  // every control of every window: its index is its id
    std::string risposta;
};

Pagina& pagina() {
    static Pagina p;
    return p;
}

int idDi(const Controllo* c) {
    if (!c) return -1;
    const auto& v = pagina().controlli;
    for (std::size_t i = 0; i < v.size(); ++i)
        if (v[i] == c) return static_cast<int>(i);
    return -1;
}

int idFinestra(const Finestra* f) {
    if (!f) return -1;
    const auto& v = pagina().programma->schermo.finestre();
    for (std::size_t i = 0; i < v.size(); ++i)
        if (v[i].get() == f) return static_cast<int>(i);
    return -1;
}

Controllo* controllo(int id) {
    const auto& v = pagina().controlli;
    return id >= 0 && static_cast<std::size_t>(id) < v.size() ? v[static_cast<std::size_t>(id)] : nullptr;
}

Finestra* finestra(int id) {
    const auto& v = pagina().programma->schermo.finestre();
    return id >= 0 && static_cast<std::size_t>(id) < v.size() ? v[static_cast<std::size_t>(id)].get() : nullptr;
}

Json statoControllo(const Controllo& c) {
    const Programma& p = *pagina().programma;
    Json j = controlloJson(c, p);
    if (c.tipo == Tipo::Casella) {
        // A line break is one line feed on the page, so its caret counts it once, as the model does.
        j.aggiungi("pageText", utf8(acapoSemplici(c.testo())));
        j.aggiungi("pageCaret", posizioneDocumento(c.testo(), c.caret()));
    }
    j.aggiungi("accessibleName", utf8(c.nomeAccessibile()));
    if (c.tipo == Tipo::Figura) {
        Json::Array disegno;  // in painting order
        for (const Riquadro& r : c.disegno())
            disegno.push_back(Json::Array{r.x1, r.y1, r.x2, r.y2, esadecimale(r.colore)});
        j.aggiungi("paint", std::move(disegno));
    }
    return j;
}

Json statoFinestra(const Finestra& f) {
    Json j = Json::oggetto();
    j.aggiungi("caption", utf8(f.caption));
    j.aggiungi("left", f.left);
    j.aggiungi("top", f.top);
    j.aggiungi("width", f.width);
    j.aggiungi("height", f.height);
    j.aggiungi("loaded", f.caricata);
    j.aggiungi("shown", f.mostrata);
    return j;
}

const char* rispondi(const Json& j) {
    pagina().risposta = j.scrivi();
    return pagina().risposta.c_str();
}

// One user action, given to the screen model, which refuses it, as it refuses every input,
// while a message box is open. Nothing is done before the program starts or after it ends.
template <typename F>
void azione(F&& f) {
    Pagina& p = pagina();
    if (!p.programma || p.programma->schermo.terminato()) return;
    f(p.programma->schermo);
}

// The keys the page can send, by the names the browser gives them (KeyboardEvent.key, with
// ShiftTab for Shift+Tab), in the order of the model's Tasto: the structure lists them, and
// the page sends a key by its place in that list.
constexpr std::pair<Tasto, const char*> nomiTasti[] = {
    {Tasto::Backspace, "Backspace"}, {Tasto::Delete, "Delete"},  {Tasto::Enter, "Enter"},
    {Tasto::Escape, "Escape"},       {Tasto::Tab, "Tab"},        {Tasto::TabIndietro, "ShiftTab"},
    {Tasto::Space, "Space"},         {Tasto::Left, "ArrowLeft"}, {Tasto::Right, "ArrowRight"},
    {Tasto::Home, "Home"},           {Tasto::End, "End"},
};
static_assert(std::size(nomiTasti) == static_cast<std::size_t>(Tasto::End) + 1);
static_assert([] {
    for (std::size_t i = 0; i < std::size(nomiTasti); ++i)
        if (static_cast<std::size_t>(nomiTasti[i].first) != i) return false;
    return true;
}());

// The interface's language as a page names it, in the order of IdLingua.
constexpr const char* codiciLingua[] = {"it", "fr", "en", "es"};
static_assert(std::size(codiciLingua) == std::tuple_size_v<decltype(lingue)>);

}  // namespace
}  // namespace tarsola

using namespace tarsola;

extern "C" {

// The largest scale, in pixels a twip, at which the main window's design fits the area.
EMSCRIPTEN_KEEPALIVE double tw_scala(double larghezza, double altezza) {
    return pixelPerTwipCheEntra(larghezza, altezza, estensione(layoutForm1));
}

// Starts the program on a screen of that many twips.
EMSCRIPTEN_KEEPALIVE void tw_avvia(int larghezza, int altezza) {
    Pagina& p = pagina();
    p.programma = std::make_unique<Programma>(larghezza, altezza, p.casuale);
    p.programma->schermo.impostaDialoghi(&p.dialoghi);
    p.programma->schermo.impostaOsservatore(&p.cambiamenti);
    p.programma->f1.impostaStampante(&p.stampante);
    p.controlli.clear();
    for (const auto& f : p.programma->schermo.finestre())
        for (const auto& c : f->controlli()) p.controlli.push_back(c.get());
    p.programma->avvia();
}

// What exists: the windows and every control's fixed layout, with its id, and every
// control's state as it stands (so the controls' changes until now are told).
EMSCRIPTEN_KEEPALIVE const char* tw_struttura() {
    Pagina& p = pagina();
    p.cambiamenti.controlli.clear();
    p.cambiamenti.soloFinestre.merge(p.cambiamenti.finestre);
    Json::Array finestre, controlli;
    for (const auto& f : p.programma->schermo.finestre()) {
        const LayoutFinestra& l = f->layout();
        Json j = Json::oggetto();
        j.aggiungi("name", f->nome());
        j.aggiungi("clientWidth", l.larghezzaInterna);
        j.aggiungi("clientHeight", l.altezzaInterna);
        j.aggiungi("font", carattere(l.carattere));
        j.aggiungi("background", colore(l.sfondo));
        j.aggiungi("foreground", colore(l.primoPiano));
        finestre.push_back(std::move(j));
    }
    for (std::size_t i = 0; i < p.controlli.size(); ++i) {
        const Controllo& c = *p.controlli[i];
        Json j = Json::oggetto();
        j.aggiungi("id", static_cast<int>(i));
        j.aggiungi("name", c.nome);
        j.aggiungi("fullName", p.programma->schermo.nomeCompleto(c));
        j.aggiungi("window", idFinestra(&c.finestra()));
        j.aggiungi("container", c.contenitore ? Json(idDi(c.contenitore)) : Json(nullptr));
        j.aggiungi("font", carattere(c.carattere));
        j.aggiungi("background", colore(c.sfondo));
        j.aggiungi("foreground", colore(c.primoPiano));
        j.aggiungi("multiLine", c.multiLinea);
        j.aggiungi("centred", c.centrato);
        j.aggiungi("numeric", c.numerico);
        j.aggiungi("state", statoControllo(c));
        controlli.push_back(std::move(j));
    }
    Json::Array tasti;
    for (const auto& voce : nomiTasti) tasti.emplace_back(voce.second);
    Json j = Json::oggetto();
    j.aggiungi("windows", std::move(finestre));
    j.aggiungi("controls", std::move(controlli));
    j.aggiungi("keys", std::move(tasti));
    Json adatta = Json::oggetto();  // how a statement is fitted to its box
    adatta.aggiungi("minimumPoints", puntiMinimiAdattati);
    adatta.aggiungi("longest", piuLungoDaAdattare);
    j.aggiungi("fit", std::move(adatta));
    return rispondi(j);
}

// What changed since the last call: the controls since tw_struttura, the windows and the
// focus since the start the first time.
EMSCRIPTEN_KEEPALIVE const char* tw_cambiamenti() {
    Pagina& p = pagina();
    Cambiamenti& c = p.cambiamenti;
    const Schermo& s = p.programma->schermo;
    // Whether a control is on screen, and can take the focus, follows its frames and its
    // window: their change is each of their controls' change too.
    for (const Controllo* k : p.controlli) {
        bool toccato = c.finestre.count(&k->finestra()) > 0;
        for (const Controllo* f = k->contenitore; f && !toccato; f = f->contenitore) toccato = c.controlli.count(f) > 0;
        if (toccato) c.controlli.insert(k);
    }
    Json::Object controlli, finestre;
    for (const Controllo* k : c.controlli) controlli.emplace_back(std::to_string(idDi(k)), statoControllo(*k));
    c.finestre.merge(c.soloFinestre);
    for (const Finestra* f : c.finestre) finestre.emplace_back(std::to_string(idFinestra(f)), statoFinestra(*f));
    Json j = Json::oggetto();
    j.aggiungi("controls", std::move(controlli));
    j.aggiungi("windows", std::move(finestre));
    j.aggiungi("focus", idDi(s.focus()));
    j.aggiungi("active", idFinestra(s.attiva()));
    j.aggiungi("ended", s.terminato());
    j.aggiungi("language", codiciLingua[static_cast<std::size_t>(p.programma->f1.linguaInterfaccia())]);
    j.aggiungi("problemOpen", p.programma->f1.problemaAperto());
    c.controlli.clear();
    c.finestre.clear();
    c.soloFinestre.clear();
    return rispondi(j);
}

// The worksheet Print would put on the page now, for the browser's own print command, or
// an empty text when Print is not there to be clicked.
EMSCRIPTEN_KEEPALIVE const char* tw_scheda() {
    Pagina& p = pagina();
    p.risposta.clear();
    if (p.programma && !p.programma->schermo.terminato() && p.programma->f1.schedaPronta())
        p.risposta =
            p.stampante.soloPagina([dati = p.programma->f1.datiScheda()](Stampante& s) { disegnaScheda(s, dati); });
    return p.risposta.c_str();
}

// A class set, as the desktop makes it from the same seed: its pages, all of them or the
// one sheet solo (from 1), for the class set's page to print; an empty text when the
// request is not one the desktop takes. The levels run from da to a; the day is the
// browser's.
EMSCRIPTEN_KEEPALIVE const char* tw_serie(int lingua, int da, int a, int quante, const char* seme, int solo, int anno,
                                          int mese, int giorno) {
    Pagina& p = pagina();
    p.risposta.clear();
    char* fine = nullptr;
    errno = 0;
    const long long s = std::strtoll(seme, &fine, 10);
    if (lingua < 0 || lingua > 3 || !livelloValido(da) || !livelloValido(a) || da > a || quante < 1 ||
        quante > serieMassima || solo < 0 || solo > quante || errno != 0 || fine == seme || *fine != '\0')
        return p.risposta.c_str();
    RichiestaSerie r;
    r.lingua = static_cast<IdLingua>(lingua);
    r.livelli.clear();
    for (int l = da; l <= a; l += 2) r.livelli.push_back(l);
    r.quante = quante;
    CasualeConSeme casuale(static_cast<std::uint64_t>(static_cast<std::int64_t>(s)));
    const std::vector<FoglioSerie> fogli = preparaSerie(r, casuale);
    const IntestazioneSerie intestazione{dataSerie(r.lingua, anno, mese, giorno), utf16(std::to_string(s))};
    const MessaggiSerie& testi = tarsola::lingua(r.lingua).testi.serie;
    std::optional<int> uno;
    if (solo > 0) uno = solo;
    p.risposta = p.stampante.soloPagina([&](Stampante& st) { disegnaSerie(st, fogli, testi, intestazione, uno); });
    return p.risposta.c_str();
}

// The class set page's own words, in a language: its labels, buttons and languages' names.
EMSCRIPTEN_KEEPALIVE const char* tw_testi_serie(int lingua) {
    Pagina& p = pagina();
    const MessaggiSerie& t = tarsola::lingua(static_cast<IdLingua>(std::clamp(lingua, 0, 3))).testi.serie;
    Json j = Json::oggetto();
    const std::pair<const char*, const Voce*> voci[] = {
        {"title", &t.finestra}, {"language", &t.lingua}, {"level", &t.livello},  {"to", &t.finoA},
        {"count", &t.quante},   {"paper", &t.carta},     {"seed", &t.seme},      {"sheet", &t.foglio},
        {"all", &t.tutte},      {"print", &t.stampa},    {"working", &t.inCorso}};
    for (const auto& [nome, voce] : voci) j.aggiungi(nome, utf8(std::u16string(*voce)));
    Json::Array nomi;
    for (const Lingua& l : lingue) nomi.emplace_back(utf8(std::u16string(l.testi.serie.nomeLingua)));
    j.aggiungi("languages", std::move(nomi));
    p.risposta = j.scrivi();
    return p.risposta.c_str();
}

EMSCRIPTEN_KEEPALIVE void tw_click(int id) {
    azione([&](Schermo& s) {
        if (Controllo* c = controllo(id)) s.click(*c);
    });
}
// A finger or a pen on the control: the model decides what that changes (a picture keeps
// the focus where it was).
EMSCRIPTEN_KEEPALIVE void tw_tocco(int id) {
    azione([&](Schermo& s) {
        if (Controllo* c = controllo(id)) s.click(*c, Schermo::Puntatore::Tocco);
    });
}
EMSCRIPTEN_KEEPALIVE void tw_click_finestra(int id) {
    azione([&](Schermo& s) {
        if (Finestra* f = finestra(id)) s.clickFinestra(*f);
    });
}
EMSCRIPTEN_KEEPALIVE void tw_carattere(int codice) {
    azione([&](Schermo& s) { s.carattere(static_cast<char32_t>(codice)); });
}
// A key by its place in the structure's list of keys.
EMSCRIPTEN_KEEPALIVE void tw_tasto(int tasto) {
    if (tasto < 0 || tasto > static_cast<int>(Tasto::End)) return;
    azione([&](Schermo& s) { s.tasto(static_cast<Tasto>(tasto)); });
}
EMSCRIPTEN_KEEPALIVE void tw_incolla(const char* testo) {
    azione([&](Schermo& s) { s.incolla(utf16(testo)); });
}
// A click inside a text box's text, at a position of the page's text.
EMSCRIPTEN_KEEPALIVE void tw_caret(int posizione) {
    azione([&](Schermo& s) {
        const Controllo* f = s.focus();
        if (f && f->tipo == Tipo::Casella) s.caretUtente(posizioneModello(f->testo(), posizione));
    });
}
EMSCRIPTEN_KEEPALIVE void tw_tick(int id) {
    azione([&](Schermo& s) {
        if (Controllo* c = controllo(id)) s.tick(*c);
    });
}
EMSCRIPTEN_KEEPALIVE void tw_chiudi(int id) {
    azione([&](Schermo& s) {
        if (Finestra* f = finestra(id)) s.chiudi(*f);
    });
}

}  // extern "C"
