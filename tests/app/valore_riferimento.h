// The number reading as the program had it before it learned to read again only what
// changed: the tests hold the new readings to it.
#pragma once

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

namespace tarsola {
namespace riferimento {

inline bool cifra(char16_t c) { return c >= u'0' && c <= u'9'; }

inline double satura(double v) {
    constexpr double massimo = std::numeric_limits<double>::max();
    if (std::isnan(v)) return 0;
    if (v > massimo) return massimo;
    if (v < -massimo) return -massimo;
    return v;
}

// Reads a box's text one character at a time, passing over spaces, tabs and line feeds
// as the number's reading does, without copying the text.
class Lettore {
public:
    explicit Lettore(std::u16string_view testo) : testo_(testo) { salta(); }
    bool fine() const { return i_ >= testo_.size(); }
    char16_t guarda() const { return fine() ? u'\0' : testo_[i_]; }
    void avanti() {
        ++i_;
        salta();
    }
    // Passes over a run of digits (and the blanks among them) in one tight loop; tells
    // how many digits there were and whether any was not zero.
    long long saltaCifre(bool& nonZero) {
        long long quante = 0;
        // Blocks of 16 plain digits first, in a loop the compiler can make wide.
        constexpr std::size_t blocco = 16;
        while (i_ + blocco <= testo_.size()) {
            bool tutteCifre = true;
            bool qualcunaNonZero = false;
            for (std::size_t k = 0; k < blocco; ++k) {
                const char16_t c = testo_[i_ + k];
                tutteCifre &= static_cast<char16_t>(c - u'0') <= 9;
                qualcunaNonZero |= c != u'0';
            }
            if (!tutteCifre) break;
            nonZero = nonZero || qualcunaNonZero;
            quante += blocco;
            i_ += blocco;
        }
        for (; i_ < testo_.size(); ++i_) {
            const char16_t c = testo_[i_];
            if (c >= u'0' && c <= u'9') {
                ++quante;
                nonZero = nonZero || c != u'0';
            } else if (c != u' ' && c != u'\t' && c != u'\n') {
                break;
            }
        }
        return quante;
    }

private:
    void salta() {
        while (i_ < testo_.size() && (testo_[i_] == u' ' || testo_[i_] == u'\t' || testo_[i_] == u'\n')) ++i_;
    }
    std::u16string_view testo_;
    std::size_t i_ = 0;
};

// Digits in base 16 or 8, accumulated in a double so that any length stays finite.
inline double leggiBase(Lettore& l, int base) {
    double valore = 0;
    for (; !l.fine(); l.avanti()) {
        const char16_t c = l.guarda();
        int d = -1;
        if (cifra(c)) d = c - u'0';
        else if (base == 16 && c >= u'a' && c <= u'f') d = c - u'a' + 10;
        else if (base == 16 && c >= u'A' && c <= u'F') d = c - u'A' + 10;
        if (d < 0 || d >= base) break;
        valore = satura(valore * base + d);
    }
    return valore;
}

inline double valoreRiferimento(std::u16string_view testo) {
    Lettore l(testo);
    if (l.guarda() == u'&') {
        l.avanti();
        const char16_t base = l.guarda();
        l.avanti();
        if (base == u'H' || base == u'h') return leggiBase(l, 16);
        if (base == u'O' || base == u'o') return leggiBase(l, 8);
        return 0;
    }

    // The decimal number is read as its significant digits and a power of ten. Past 800
    // digits only whether any further digit is not zero can change how the value rounds,
    // so a megabyte of digits costs one pass and no copy; from_chars then reads the short
    // form exactly, whatever the locale.
    constexpr std::size_t cifreTenute = 800;
    bool negativo = false;
    if (l.guarda() == u'+' || l.guarda() == u'-') {
        negativo = l.guarda() == u'-';
        l.avanti();
    }
    std::string mantissa;
    long long potenza = 0;  // the value is mantissa * 10^potenza
    bool resto = false;     // a digit not zero past the ones kept
    bool cifre = false;
    auto cifraLetta = [&](char16_t c, bool dopoIlPunto) {
        cifre = true;
        if (!mantissa.empty() || c != u'0') mantissa.push_back(static_cast<char>(c));  // no leading zeros
        if (dopoIlPunto) --potenza;
    };
    for (; cifra(l.guarda()) && mantissa.size() < cifreTenute; l.avanti()) cifraLetta(l.guarda(), false);
    potenza += l.saltaCifre(resto);
    if (l.guarda() == u'.') {
        l.avanti();
        for (; cifra(l.guarda()) && mantissa.size() < cifreTenute; l.avanti()) cifraLetta(l.guarda(), true);
        l.saltaCifre(resto);
    }
    if (!cifre) return 0;
    if (const char16_t e = l.guarda(); e == u'E' || e == u'e' || e == u'D' || e == u'd') {
        l.avanti();
        bool meno = false;
        if (l.guarda() == u'+' || l.guarda() == u'-') {
            meno = l.guarda() == u'-';
            l.avanti();
        }
        long long esponente = 0;  // held below a billion: far past any double either way
        for (; cifra(l.guarda()); l.avanti()) esponente = std::min(esponente * 10 + (l.guarda() - u'0'), 1000000000LL);
        potenza += meno ? -esponente : esponente;
    }
    if (mantissa.empty()) return negativo ? -0.0 : 0.0;
    if (resto) {
        mantissa.push_back('1');
        --potenza;
    }
    const std::string numero = mantissa + "e" + std::to_string(potenza);
    double valore = 0;
    const auto [fine, errore] = std::from_chars(numero.data(), numero.data() + numero.size(), valore);
    (void)fine;
    if (errore == std::errc::result_out_of_range) {
        // Too large is the largest finite value, too small is zero; the digits before the
        // point tell which.
        const long long grandezza = static_cast<long long>(mantissa.size()) + potenza;
        valore = grandezza > 0 ? std::numeric_limits<double>::max() : 0.0;
    }
    valore = satura(valore);
    return negativo ? -valore : valore;
}

}  // namespace riferimento

using riferimento::valoreRiferimento;

}  // namespace tarsola
