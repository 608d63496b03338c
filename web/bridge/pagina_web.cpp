#include "pagina_web.h"

#include "accessibile.h"
#include "bersagli.h"
#include "didascalia.h"
#include "lingue.h"
#include "stato.h"
#include "testo.h"
#include "testo_mostrato.h"

#include <emscripten.h>

#include <utility>

namespace tarsola {
namespace {

// The page's side: a modal message box that the script resolves when OK is pressed (the
// model's handling waits meanwhile, as it does on the desktop).
EM_ASYNC_JS(void, tw_messaggio_js, (const char* testo), { await Module.tarsolaMessaggio(UTF8ToString(testo)); });

}  // namespace

Json colore(const std::optional<Colore>& c) { return c ? Json(esadecimale(*c)) : Json(nullptr); }

Json carattere(const Carattere& c) {
    Json j = Json::oggetto();
    j.aggiungi("points", c.punti);
    j.aggiungi("bold", c.grassetto);
    j.aggiungi("underline", c.sottolineato);
    return j;
}

void DialoghiWeb::messaggio(const std::u16string& testo) { tw_messaggio_js(utf8(testo).c_str()); }

void LettoreWeb::leggi(const std::u16string& testo, IdLingua l) {
    Json j = Json::oggetto();
    j.aggiungi("op", "say");
    j.aggiungi("language", lingua(l).codice);
    j.aggiungi("text", utf8(testo));
    detti.push_back(std::move(j));
}

void LettoreWeb::taci() {
    Json j = Json::oggetto();
    j.aggiungi("op", "stop");
    detti.push_back(std::move(j));
}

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

const char* nomeRuolo(Ruolo r) {
    switch (r) {
        case Ruolo::Pulsante: return "button";
        case Ruolo::Casella: return "textbox";
        case Ruolo::TestoLetto: return "readonly";
        case Ruolo::Testo: return "label";
        case Ruolo::Gruppo: return "group";
        case Ruolo::Radio: return "radio";
        case Ruolo::Immagine: return "image";
        case Ruolo::VoceMenu: return "menuitem";
        case Ruolo::Nessuno: return "none";
    }
    return "none";
}

Json statoControllo(const Controllo& c) {
    const Programma& p = *pagina().programma;
    Json j = controlloJson(c, p, false);  // the page draws from the painting below
    if (c.tipo == Tipo::Casella) {
        // The text as the box shows it (a box the child cannot type in, the beginning of a
        // huge one); a line break is one line feed on the page, so its caret counts it once,
        // as the model does.
        j.aggiungi("pageText", utf8(acapoSemplici(testoMostrato(c))));
        j.aggiungi("pageCaret", posizioneDocumento(c.testo(), c.caret()));
    }
    if (c.tipo == Tipo::Pulsante) {
        const Didascalia d = didascalia(c);
        j.aggiungi("caption", utf8(d.testo));
        j.aggiungi("column", d.inColonna);
    }
    j.aggiungi("accessibleName", utf8(nomeAccessibile(c)));
    j.aggiungi("role", nomeRuolo(ruolo(c)));
    j.aggiungi("target", rispondeAlDito(c));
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

}  // namespace tarsola
