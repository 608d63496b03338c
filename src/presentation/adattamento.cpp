#include "adattamento.h"

#include <algorithm>
#include <cmath>

namespace tarsola {

double puntiAdattati(double massimo, std::size_t caratteri, const std::function<bool(double punti)>& entra) {
    if (caratteri > piuLungoDaAdattare || massimo <= puntiMinimiAdattati || entra(massimo)) return massimo;
    // Step k is massimo - k/2 points; the last, the smallest not below puntiMinimiAdattati, is
    // taken whether it fits or not.
    int giu = 1, su = std::max(1, static_cast<int>(std::floor((massimo - puntiMinimiAdattati) * 2 + 1e-9)));
    while (giu < su) {
        const int mezzo = (giu + su) / 2;
        if (entra(massimo - mezzo / 2.0)) su = mezzo;
        else giu = mezzo + 1;
    }
    return massimo - giu / 2.0;
}

}  // namespace tarsola
