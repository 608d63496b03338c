// The Unicode tables a class list is read and matched by. Written by scripts/unicode-tables
// from Unicode 14.0.0: do not edit.
#pragma once

#include <array>
#include <cstdint>

namespace tarsola {

struct IntervalloUnicode {
    char32_t da, a;  // both included
};

// A letter as it is folded to match a name: up to three UTF-16 units.
struct PiegaUnicode {
    char32_t codice;
    char16_t in[3];
    std::uint8_t quanti;
};

// What shows nothing of its own (white space, default-ignorable characters, format
// characters, combining marks, controls), the default-ignorable characters alone, and the
// combining diacritics left out when names are matched; by code point, in order.
extern const std::array<IntervalloUnicode, 352> senzaSegno;
extern const std::array<IntervalloUnicode, 17> ignorabili;
extern const std::array<IntervalloUnicode, 5> diacritici;
// Every letter of the alphabets with cases and accents that a name is matched by another way.
extern const std::array<PiegaUnicode, 1994> pieghe;

}  // namespace tarsola
