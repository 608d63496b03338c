/*
 * Splits a tall button's caption into one character a line, and shrinks a caption step by step,
 * asking the caller's measure whether it fits.
 */
#include "didascalia.h"

#include "testo.h"

#include <algorithm>
#include <cmath>

namespace tarsola {

Didascalia didascalia(const Controllo& c) {
    Didascalia d{c.testo(), false};
    if (c.tipo != Tipo::Pulsante || c.width >= c.height || c.testo().find(u' ') != std::u16string::npos ||
        contaCaratteri(c.testo()) < 2)
        return d;
    d.inColonna = true;
    d.testo.clear();
    for (const char32_t ch : codici(c.testo())) {
        if (!d.testo.empty()) d.testo += u'\n';
        aggiungiCodice(d.testo, ch);
    }
    return d;
}

double dimensioneDidascalia(double iniziale, double minimo, double largo, double alto, bool inColonna,
                            const std::function<MisuraTesto(double dimensione)>& misura) {
    // With alto 80 the room is 10 above and below, so one line may take up to 60.5.
    const double stanza = inColonna ? 0 : std::max(2.0, std::floor(alto / 8));
    double d = iniziale;
    for (int passi = 0; passi < 40; ++passi) {
        const MisuraTesto m = misura(d);
        const bool entra =
            m.larghezza <= largo + 0.5 && m.altezza <= alto + 0.5 && (inColonna || m.riga <= alto - 2 * stanza + 0.5);
        // Tested before shrinking, so no step goes under minimo: from 10 with minimo 9.2 it stops
        // at 9.5, fitting or not.
        if (entra || d * 0.95 < minimo) break;
        d *= 0.95;
    }
    return d;
}

}  // namespace tarsola
