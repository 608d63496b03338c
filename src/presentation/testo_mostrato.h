// The text a control shows: what the model holds, bounded where a box cannot be typed in.
#pragma once

#include "controllo.h"

#include <string>
#include <string_view>

namespace tarsola {

// A box the child cannot type in (the statement, the error window's copy) neither scrolls
// nor takes the caret: it shows at most this many characters of a huge text, and on each
// letter at most this many marks (no script puts more on one letter), ended with "…" where
// it is cut. Laying out a megabyte, or thousands of marks piled on one letter, would hold
// the screen for seconds or minutes, and the box shows so little of it.
inline constexpr std::size_t lettereMostrate = 10000;
inline constexpr std::size_t segniSuUnaLettera = 8;

// The text as a control's box shows it: the model's whole, or the beginning of a huge one in
// a box the child cannot type in. The model's own text is never changed.
std::u16string testoMostrato(const Controllo& c);
std::u16string testoMostrato(std::u16string_view testo, bool siScrive);

}  // namespace tarsola
