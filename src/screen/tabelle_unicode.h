// The Unicode tables texts are shown by and a class list is read and matched by. Written by scripts/unicode-tables
// from Unicode 14.0.0: do not edit.
#pragma once

#include <array>
#include <cstddef>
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
// characters, combining marks, controls), the default-ignorable characters alone, the marks
// that go on a letter, and the combining diacritics left out when names are matched; by code
// point, in order.
extern const std::array<IntervalloUnicode, 352> senzaSegno;
extern const std::array<IntervalloUnicode, 17> ignorabili;
extern const std::array<IntervalloUnicode, 299> segni;
extern const std::array<IntervalloUnicode, 5> diacritici;

// Whether a code point is in a table.
template <std::size_t N>
bool inTabella(char32_t c, const std::array<IntervalloUnicode, N>& tabella) {
    std::size_t da = 0, a = N;  // the first range that starts after c, found by halves
    while (da < a) {
        const std::size_t m = (da + a) / 2;
        if (tabella[m].da <= c) da = m + 1;
        else a = m;
    }
    return da > 0 && c <= tabella[da - 1].a;
}
// Every letter of the alphabets with cases and accents that a name is matched by another way.
extern const std::array<PiegaUnicode, 1994> pieghe;

}  // namespace tarsola
