// A caption as a button shows it, and the size it is drawn at so that it fits.
#pragma once

#include "controllo.h"

#include <functional>
#include <string>

namespace tarsola {

// A tall, narrow button (ZERO, HOME) shows its one-word caption one letter a line; every
// other caption is shown as it stands.
struct Didascalia {
    std::u16string testo;  // as shown: the letters one a line where inColonna
    bool inColonna = false;
};
Didascalia didascalia(const Controllo& c);

// The size of a text drawn at a size, as a view measures it in its own units.
struct MisuraTesto {
    double larghezza = 0, altezza = 0;  // the text's whole box
    double riga = 0;                    // one line's height
};

// A caption too big for its button is drawn smaller, by twentieths, until its letters fit
// the button (largo x alto, in the view's units) with some room above and below a single
// line, an eighth of the button's height (none for letters one a line); never below
// minimo, and at most 40 steps. misura tells the caption's size at a size; the size found.
double dimensioneDidascalia(double iniziale, double minimo, double largo, double alto, bool inColonna,
                            const std::function<MisuraTesto(double dimensione)>& misura);

}  // namespace tarsola
