// The program's shared helpers for numbers and texts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarsola {

// An integer as shown everywhere: one leading space when zero or positive, "-" when negative.
std::u16string testoNumero(std::int16_t n);

// The numeric value read from the start of a text. Spaces, tabs and line feeds are
// ignored wherever they stand; &H and &O introduce hexadecimal and octal numbers.
// No number gives 0. The result is always finite: beyond the range of a double it
// saturates at the largest finite value.
double valoreTesto(std::u16string_view testo);

// The same reading, a piece at a time: it can stop after any piece and go on later, and a
// copy of it goes on from where it was.
class LettoreNumero {
public:
    // Reads on through the piece; returns how much of it was read (less than all of it
    // once the number has ended).
    std::size_t leggi(std::u16string_view pezzo);
    bool finito() const { return fase_ == Fase::Finito; }
    double valore() const;  // of what has been read

private:
    enum class Fase { Inizio, Base, Esadecimale, Ottale, Intera, Frazione, Esponente, CifreEsponente, Finito };
    void cifraLetta(char16_t c, bool dopoIlPunto);
    Fase fase_ = Fase::Inizio;
    bool negativo_ = false, cifre_ = false, resto_ = false, meno_ = false;
    bool inBase_ = false;    // &H or &O: the value is base_
    std::string mantissa_;   // the significant digits, at most 800
    long long potenza_ = 0;  // the value is mantissa * 10^(potenza + or - esponente)
    long long esponente_ = 0;
    double base_ = 0;  // a hexadecimal or octal value
};

// The value of one box, read again after each change at the cost of the change: it keeps
// where its reading stood every so many characters, and reads again only from the last
// such place before the change (a key or a Backspace at the end reads a few characters).
class LetturaNumero {
public:
    // versione and invariato are the box's: its text's version, and how much of the text
    // its last change left as it was.
    double valore(std::u16string_view testo, std::uint64_t versione, std::size_t invariato);

private:
    struct Tappa {
        std::size_t posizione;
        LettoreNumero lettore;
    };
    static constexpr std::size_t passo = 1024;  // a place kept every so many units
    bool letto_ = false;
    std::uint64_t versione_ = 0;
    std::vector<Tappa> tappe_;
    std::optional<std::size_t> fineLettura_;  // where the number ended, when it did
    double valore_ = 0;
};

// To the nearest integer, halves to even, saturating into 16 bits.
std::int16_t arrotonda16(double valore);

// Whole part (rounding down), saturating into 16 bits.
std::int16_t parteIntera16(double valore);

// Adds 1 to a 16-bit counter; at 32767 it stays there.
void incrementa(std::int16_t& contatore);

}  // namespace tarsola
