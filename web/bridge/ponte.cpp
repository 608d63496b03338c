// The program in a web page: the same model and program as on the desktop, compiled to
// WebAssembly. The page's script (web/vista.js) mirrors the model's windows and controls
// through the functions below, generically: it is told what exists, then what changed.
// Every user action is one call that runs the model's handling to its end.
#include "accessibile.h"
#include "adattamento.h"
#include "bersagli.h"
#include "didascalia.h"
#include "json.h"
#include "layout.h"
#include "lingue.h"
#include "misura.h"
#include "pagina_web.h"
#include "programma.h"
#include "scheda.h"
#include "serie.h"
#include "stampante.h"
#include "stampante_web.h"
#include "stato.h"
#include "testo.h"

#include <emscripten.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace tarsola {
namespace {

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

// The languages, in the model's order: their codes, which the page names them by, and the
// page's own words in each.
Json lingueDellaPagina() {
    Json::Array tutte;
    for (const Lingua& l : lingue) {
        const ParolePagina& parole = l.testi.pagina;
        Json j = Json::oggetto();
        j.aggiungi("code", l.codice);
        j.aggiungi("menu", utf8(std::u16string(parole.menu)));
        j.aggiungi("close", utf8(std::u16string(parole.chiudi)));
        j.aggiungi("ok", utf8(std::u16string(parole.ok)));
        j.aggiungi("turn", utf8(std::u16string(parole.ruota)));
        j.aggiungi("damaged", utf8(std::u16string(parole.guasto)));
        j.aggiungi("retry", utf8(std::u16string(parole.riprova)));
        tutte.push_back(std::move(j));
    }
    return Json(std::move(tutte));
}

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
    p.testiDetti.assign(p.controlli.size(), {});
    p.programma->avvia();
}

// Reading aloud on (1) or off (0), as the page's address or the device's setting says.
EMSCRIPTEN_KEEPALIVE void tw_leggi_ad_alta_voce(int acceso) {
    Pagina& p = pagina();
    if (p.programma) p.programma->f1.impostaLettore(acceso ? &p.lettore : nullptr);
}

// The browser has no voice for a language (by its place in the structure's list): the
// program is told, as an event of its own.
EMSCRIPTEN_KEEPALIVE void tw_senza_voce(int lingua) {
    if (lingua < 0 || lingua >= static_cast<int>(lingue.size())) return;
    azione(
        [&](Schermo& s) { s.eventoEsterno([&] { pagina().programma->f1.senzaVoce(static_cast<IdLingua>(lingua)); }); });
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
        p.testiDetti[i] = c.testo();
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
    j.aggiungi("targetSide", latoBersaglio);  // a finger's square around a control that answers it
    j.aggiungi("languages", lingueDellaPagina());
    j.aggiungi("paper", carteDellaPagina());
    // The main window's design, in twips: the page is scaled to fit it.
    const Estensione e = estensione(layoutForm1);
    j.aggiungi("design", Json::Array{Json(e.larghezza), Json(e.altezza)});
    return rispondi(j);
}

// What changed since the last call: the controls since tw_struttura, the windows and the
// focus since the start the first time; and, after a user's action (not a clock's tick),
// what a screen reader is told of it.
EMSCRIPTEN_KEEPALIVE const char* tw_cambiamenti(int dopoAzione) {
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
    Json::Array annunci;
    for (const Controllo* k : c.controlli) {
        const int id = idDi(k);
        controlli.emplace_back(std::to_string(id), statoControllo(*k));
        std::u16string& prima = p.testiDetti[static_cast<std::size_t>(id)];
        if (dopoAzione)
            if (const auto detto = annuncio(*k, s.suSchermo(*k), s.focus() == k, prima))
                annunci.emplace_back(utf8(*detto));
        prima = k->testo();
    }
    c.finestre.merge(c.soloFinestre);
    for (const Finestra* f : c.finestre) finestre.emplace_back(std::to_string(idFinestra(f)), statoFinestra(*f));
    Json j = Json::oggetto();
    j.aggiungi("controls", std::move(controlli));
    j.aggiungi("windows", std::move(finestre));
    j.aggiungi("focus", idDi(s.focus()));
    j.aggiungi("active", idFinestra(s.attiva()));
    j.aggiungi("ended", s.terminato());
    j.aggiungi("language", tarsola::lingua(p.programma->f1.linguaInterfaccia()).codice);
    j.aggiungi("problemOpen", p.programma->f1.problemaAperto());
    j.aggiungi("announce", std::move(annunci));
    // What the program asked to be said, in order, for the browser's speech.
    j.aggiungi("speech", std::exchange(p.lettore.detti, {}));
    c.controlli.clear();
    c.finestre.clear();
    c.soloFinestre.clear();
    return rispondi(j);
}

// The presentation's fitting, for the page's boxes and captions: the page measures (with
// tarsolaEntra and tarsolaMisura, set on the module before each call) and the presentation
// decides. Never called while the program waits on a message box.
EM_JS(int, tw_entra_js, (double punti), { return Module.tarsolaEntra(punti) ? 1 : 0; });
EM_JS(void, tw_misura_js, (double dimensione, double* fuori), {
    const m = Module.tarsolaMisura(dimensione);
    HEAPF64[fuori >> 3] = m[0];
    HEAPF64[(fuori >> 3) + 1] = m[1];
    HEAPF64[(fuori >> 3) + 2] = m[2];
});

// A statement's size, in points, as the presentation fits it to its box: caratteri long,
// from massimo down.
EMSCRIPTEN_KEEPALIVE double tw_adatta(double massimo, int caratteri) {
    return puntiAdattati(massimo, static_cast<std::size_t>(std::max(caratteri, 0)),
                         [](double punti) { return tw_entra_js(punti) != 0; });
}

// A caption's size, in the page's pixels, as the presentation fits it to its button.
EMSCRIPTEN_KEEPALIVE double tw_dimensione_didascalia(double iniziale, double minimo, double largo, double alto,
                                                     int inColonna) {
    return dimensioneDidascalia(iniziale, minimo, largo, alto, inColonna != 0, [](double d) {
        double m[3] = {0, 0, 0};
        tw_misura_js(d, m);
        return MisuraTesto{m[0], m[1], m[2]};
    });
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
// A click inside a text box's text, at a position of the page's text: the caret goes there
// when the box clicked has the focus (a click on the statement leaves the copy's caret alone).
EMSCRIPTEN_KEEPALIVE void tw_caret(int id, int posizione) {
    azione([&](Schermo& s) {
        const Controllo* f = s.focus();
        if (f && f == controllo(id) && f->tipo == Tipo::Casella) s.caretUtente(posizioneModello(f->testo(), posizione));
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
