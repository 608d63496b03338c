#include "stampante.h"

namespace tarsola {

void StampanteBase::stampa(const std::u16string& testo, bool nuovaRiga) {
    const double larghezza = scrivi(testo, x_, y_);
    if (nuovaRiga) aCapo();
    else x_ += larghezza;
}

namespace {
constexpr double cmPerPunto = 2.54 / 72;
}

double StampanteRegistrata::altezzaRiga(double punti) const { return punti * 1.2 * cmPerPunto; }

double StampanteRegistrata::scrivi(const std::u16string& testo, double x, double y) {
    corrente_.push_back({false, x, y, 0, 0, punti(), testo, false});
    return static_cast<double>(testo.size()) * 0.6 * punti() * cmPerPunto;
}

void StampanteRegistrata::stampa(const std::u16string& testo, bool aCapo) {
    StampanteBase::stampa(testo, aCapo);
    corrente_.back().aCapo = aCapo;
}

// An empty line is recorded as an empty text with a new line.
void StampanteRegistrata::rigaVuota() { stampa(u"", true); }

void StampanteRegistrata::linea(double x1, double y1, double x2, double y2) {
    corrente_.push_back({true, x1, y1, x2, y2, 0, {}, false});
}

EsitoStampa StampanteRegistrata::fine() {
    pagine_.push_back(std::move(corrente_));
    corrente_.clear();
    return {};
}

}  // namespace tarsola
