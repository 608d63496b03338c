// The copy check's own variables. The main window owns one; every pass of the copy
// box's change handling reads and writes these same variables, so a nested pass leaves
// its values for the pass around it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tarsola {

struct Copia {
    std::u16string prefissoGiusto;       // the model's first lunghezzaScritta characters
    std::int16_t lunghezzaAttesa = 0;    // the model's length
    std::int16_t lunghezzaScritta = 0;   // the copy's length
    std::int16_t caratteriMancanti = 0;  // negative while the copy is longer than the model
    std::u16string testoMancanti;
};

// Lengths and beginnings count characters as the child sees them: a letter outside the
// Basic Multilingual Plane is one character, though it takes two UTF-16 units.
std::int16_t lunghezzaCaratteri(std::u16string_view testo);
std::u16string primiCaratteri(std::u16string_view testo, int quanti);

}  // namespace tarsola
