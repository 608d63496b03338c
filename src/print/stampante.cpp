#include "stampante.h"

namespace tarsola {

std::size_t StampanteBase::quantoEntra(const std::u16string& testo) const {
    const double limite = larghezzaStampabile();
    if (limite <= 0) return testo.size();
    // Spaces at the end of a text cross no edge.
    const std::size_t fine = testo.find_last_not_of(u' ');
    if (fine == std::u16string::npos || x_ + larghezza(testo.substr(0, fine + 1)) <= limite) return testo.size();
    std::size_t migliore = std::u16string::npos;
    for (std::size_t i = testo.find(u' '); i != std::u16string::npos && i <= fine; i = testo.find(u' ', i + 1)) {
        const std::size_t parola = testo.find_last_not_of(u' ', i);
        if (parola == std::u16string::npos) continue;  // only spaces before it
        if (x_ + larghezza(testo.substr(0, parola + 1)) > limite) break;
        migliore = i;
    }
    if (migliore != std::u16string::npos) return migliore;
    // A first word wider than the line goes on whole, alone: a word is never cut.
    const std::size_t spazio = testo.find(u' ', testo.find_first_not_of(u' '));
    return spazio != std::u16string::npos && spazio <= fine ? spazio : testo.size();
}

void StampanteBase::stampa(const std::u16string& testo, bool nuovaRiga) {
    std::u16string resto = testo;
    for (std::size_t n = quantoEntra(resto); n < resto.size(); n = quantoEntra(resto)) {
        scrivi(resto.substr(0, n), x_, y_);
        resto.erase(0, resto.find_first_not_of(u' ', n));
        y_ += altezzaRiga(punti_);  // the same x, one line down
    }
    const double larghezzaTesto = scrivi(resto, x_, y_);
    if (nuovaRiga) aCapo();
    else x_ += larghezzaTesto;
}

namespace {
constexpr double cmPerPunto = 2.54 / 72;
}

double StampanteRegistrata::altezzaRiga(double punti) const { return punti * 1.2 * cmPerPunto; }

double StampanteRegistrata::larghezza(const std::u16string& testo) const {
    return static_cast<double>(testo.size()) * 0.6 * punti() * cmPerPunto;
}

double StampanteRegistrata::scrivi(const std::u16string& testo, double x, double y) {
    Operazione o;
    o.x = x;
    o.y = y;
    o.punti = punti();
    o.testo = testo;
    corrente_.push_back(std::move(o));
    return larghezza(testo);
}

void StampanteRegistrata::stampa(const std::u16string& testo, bool aCapo) {
    StampanteBase::stampa(testo, aCapo);
    corrente_.back().aCapo = aCapo;
}

// An empty line is recorded as an empty text with a new line.
void StampanteRegistrata::rigaVuota() { stampa(u"", true); }

namespace {
// A line's or a box's operation, from one end to the other.
StampanteRegistrata::Operazione daA(double x1, double y1, double x2, double y2) {
    StampanteRegistrata::Operazione o;
    o.x = x1;
    o.y = y1;
    o.x2 = x2;
    o.y2 = y2;
    return o;
}
}  // namespace

void StampanteRegistrata::linea(double x1, double y1, double x2, double y2) {
    Operazione o = daA(x1, y1, x2, y2);
    o.linea = true;
    corrente_.push_back(std::move(o));
}

void StampanteRegistrata::riquadroPieno(double x1, double y1, double x2, double y2, Colore colore) {
    Operazione o = daA(x1, y1, x2, y2);
    o.riquadro = true;
    o.colore = colore;
    corrente_.push_back(std::move(o));
}

void StampanteRegistrata::nuovaPagina() {
    pagine_.push_back(std::move(corrente_));
    corrente_.clear();
    aCapoPagina();
}

EsitoStampa StampanteRegistrata::fine() {
    pagine_.push_back(std::move(corrente_));
    corrente_.clear();
    return {};
}

}  // namespace tarsola
