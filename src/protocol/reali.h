// Doubles to and from the text of the driver's protocol: the draws the driver reads and the
// numbers its JSON writes, the same on every platform, the browser's included.
#pragma once

#include <string>
#include <string_view>

namespace tarsola {

// A decimal real as the C++ library's from_chars reads it (optional '-', digits with an
// optional point, optional exponent; also inf and nan): false for anything else, and for a
// value too large or too small for a double.
bool leggiReale(std::string_view testo, double& valore);

// The shortest text that reads back as the same double, fixed or scientific, whichever is
// shorter (fixed on a tie), as the C++ library's to_chars writes it.
std::string scriviReale(double valore);

// The same two, made from the C library alone, for a C++ library that lacks them: they
// give exactly what the standard ones give.
bool leggiRealePortabile(std::string_view testo, double& valore);
std::string scriviRealePortabile(double valore);

}  // namespace tarsola
