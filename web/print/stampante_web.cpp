#include "stampante_web.h"

#include "carta.h"
#include "stato.h"
#include "testo.h"

#include <emscripten.h>

#include <utility>

namespace tarsola {
namespace {

// The page's side: a text's width and a line's height in the page's face, and a printed
// page handed to the browser's print dialog.
EM_JS(double, tw_larghezza_js, (const char* testo, double punti),
      { return Module.tarsolaLarghezzaTesto(UTF8ToString(testo), punti); });
EM_JS(double, tw_altezza_riga_js, (double punti), { return Module.tarsolaAltezzaRiga(punti); });
EM_JS(void, tw_stampa_js, (const char* pagina), { Module.tarsolaStampa(UTF8ToString(pagina)); });

}  // namespace

EsitoStampa StampanteWeb::stampaPagina(std::function<void(Stampante&)> disegna) {
    ops_ = Json::Array{};
    impostaX(0);
    impostaY(0);
    disegna(*this);
    return fine();
}

void StampanteWeb::linea(double x1, double y1, double x2, double y2) {
    ops_.push_back(trattoJson("line", x1, y1, x2, y2));
}

void StampanteWeb::riquadroPieno(double x1, double y1, double x2, double y2, Colore colore) {
    Json j = trattoJson("box", x1, y1, x2, y2);
    j.aggiungi("color", esadecimale(colore));
    ops_.push_back(std::move(j));
}

void StampanteWeb::nuovaPagina() {
    Json j = Json::oggetto();
    j.aggiungi("op", "page");
    ops_.push_back(std::move(j));
    aCapoPagina();
}

EsitoStampa StampanteWeb::fine() {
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

double StampanteWeb::altezzaRiga(double punti) const { return tw_altezza_riga_js(punti); }
double StampanteWeb::larghezzaStampabile() const { return tarsola::larghezzaStampabile(cartaA4) / 10; }  // cm

// The page a drawing makes, as fine() would hand it to the print dialog.
std::string StampanteWeb::soloPagina(const std::function<void(Stampante&)>& disegna) {
    soloPagina_ = true;
    stampaPagina(disegna);
    soloPagina_ = false;
    return std::move(pagina_);
}

double StampanteWeb::scrivi(const std::u16string& testo, double x, double y) {
    Json j = Json::oggetto();
    j.aggiungi("op", "text");
    j.aggiungi("x", x);
    j.aggiungi("y", y);
    j.aggiungi("size", punti());
    j.aggiungi("text", utf8(testo));
    ops_.push_back(std::move(j));
    return larghezza(testo);
}

double StampanteWeb::larghezza(const std::u16string& testo) const {
    return tw_larghezza_js(utf8(testo).c_str(), punti());
}

// The papers the page prints on, and the margins, in millimetres; pages are laid out for
// the first one's printable area.
Json carteDellaPagina() {
    Json j = Json::oggetto();
    j.aggiungi("margin", margineCarta);
    for (const Carta& c : carte) j.aggiungi(c.nome, Json(Json::Array{Json(c.larghezza), Json(c.altezza)}));
    return j;
}

}  // namespace tarsola
