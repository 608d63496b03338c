// The program's shared helpers for numbers and texts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tarsola {

// An integer as shown everywhere: one leading space when zero or positive, "-" when negative.
std::u16string testoNumero(std::int16_t n);

// The numeric value read from the start of a text. Spaces, tabs and line feeds are
// ignored wherever they stand; &H and &O introduce hexadecimal and octal numbers.
// No number gives 0. The result is always finite: beyond the range of a double it
// saturates at the largest finite value.
double valoreTesto(std::u16string_view testo);

// To the nearest integer, halves to even, saturating into 16 bits.
std::int16_t arrotonda16(double valore);

// Whole part (rounding down), saturating into 16 bits.
std::int16_t parteIntera16(double valore);

// Adds 1 to a 16-bit counter; at 32767 it stays there.
void incrementa(std::int16_t& contatore);

// Letters to capitals, every other character unchanged.
std::u16string maiuscolo(std::u16string_view testo);

}  // namespace tarsola
