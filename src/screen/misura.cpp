/*
 * Measures how far a layout's controls reach, in twips, and turns that extent into the scale that
 * fits a given pixel area.
 */
#include "misura.h"

#include <algorithm>
#include <string_view>

namespace tarsola {

// Hidden controls count too, so the extent holds when they appear later. Option7 inside scegli
// reaches 1200 + 5400 + 735 = 7335.
Estensione estensione(const LayoutFinestra& layout) {
    // A control's place is given inside its frame: add the frames' places up.
    auto origine = [&](const char* contenitore, auto&& se) -> std::pair<int, int> {
        if (!contenitore) return {0, 0};
        for (const VoceLayout& v : layout.controlli) {
            if (std::string_view(v.nome) != contenitore) continue;
            const auto [x, y] = se(v.contenitore, se);
            return {x + v.left, y + v.top};
        }
        return {0, 0};
    };
    Estensione e;
    for (const VoceLayout& v : layout.controlli) {
        if (v.tipo == Tipo::Timer || v.tipo == Tipo::Menu) continue;  // nothing on screen
        const auto [x, y] = origine(v.contenitore, origine);
        e.larghezza = std::max(e.larghezza, x + v.left + v.width);
        e.altezza = std::max(e.altezza, y + v.top + v.height);
    }
    return e;
}

// The tighter direction decides: 11895 x 8175 twips in 793 x 1090 pixels gives 1/15, set by the
// width. The guard avoids dividing by zero for an empty layout.
double pixelPerTwipCheEntra(double larghezza, double altezza, Estensione e) {
    if (e.larghezza <= 0 || e.altezza <= 0 || larghezza <= 0 || altezza <= 0) return pixelPerTwipOriginale;
    return std::min(larghezza / e.larghezza, altezza / e.altezza);
}

}  // namespace tarsola
