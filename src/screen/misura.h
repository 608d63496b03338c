// How large a window's design can be drawn: the extent its controls reach, and the scale
// at which that extent fits an area of the screen.
#pragma once

#include "schermo.h"

namespace tarsola {

// Twips from the corner of the window's client area to the farthest right and bottom
// edges of its controls (inside frames too). It reaches past the window's nominal size.
struct Estensione {
    int larghezza = 0;
    int altezza = 0;
};
Estensione estensione(const LayoutFinestra& layout);

// The design's own size: 15 twips a pixel, as at 96 dots per inch.
inline constexpr double pixelPerTwipOriginale = 1.0 / 15;

// The largest scale, the same both ways, at which the extent fits larghezza x altezza pixels.
double pixelPerTwipCheEntra(double larghezza, double altezza, Estensione e);

}  // namespace tarsola
