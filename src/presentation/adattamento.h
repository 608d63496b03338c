// A statement longer than its box is drawn smaller, so that the child reads it whole.
#pragma once

#include <cstddef>
#include <functional>

namespace tarsola {

// In half points from the layout's size down to this, the size a six-year-old still reads
// at arm's length; below it the text wraps and scrolls instead. A text of more characters
// than the second is not fitted at all: it cannot fit at any size, and measuring it would
// hold the screen.
inline constexpr double puntiMinimiAdattati = 8;
inline constexpr std::size_t piuLungoDaAdattare = 2000;

// The largest size, in half points from massimo down to puntiMinimiAdattati, at which the text
// (caratteri long) fits its box, as entra says for a size; the smallest where none does. The
// same size as trying each in turn from the largest, found by halving in a few measures.
double puntiAdattati(double massimo, std::size_t caratteri, const std::function<bool(double punti)>& entra);

}  // namespace tarsola
