// The papers a page is printed on, in millimetres. Every page is laid out for A4's printable
// area, within margineCarta of each edge; on a paper whose printable area is smaller in
// either direction (US Letter is shorter), the whole page is drawn smaller by one factor.
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace tarsola {

struct Carta {
    const char* nome;  // as the command line and the class set page name it
    double larghezza;
    double altezza;
};

inline constexpr double margineCarta = 5;
inline constexpr Carta cartaA4{"a4", 210, 297};
inline constexpr Carta cartaLetter{"letter", 215.9, 279.4};
inline constexpr std::array<Carta, 2> carte{cartaA4, cartaLetter};

// The regions whose paper is US Letter, by their ISO 3166 codes: every one that the C
// library's locales or CLDR's paper data give it (Bolivia only the first, Belize only the
// second). A4 everywhere else.
inline constexpr std::array<std::string_view, 15> regioniLetter{"BO", "BZ", "CA", "CL", "CO", "CR", "GT", "MX",
                                                                "NI", "PA", "PH", "PR", "SV", "US", "VE"};
inline constexpr bool regioneLetter(std::string_view regione) {
    return std::find(regioniLetter.begin(), regioniLetter.end(), regione) != regioniLetter.end();
}

// The printable area's width of a paper.
inline constexpr double larghezzaStampabile(const Carta& c) { return c.larghezza - 2 * margineCarta; }

}  // namespace tarsola
