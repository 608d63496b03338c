#include "numeri.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace tarsola {

std::u16string testoNumero(std::int16_t n) {
    const std::string cifre = std::to_string(n);
    std::u16string out = n >= 0 ? u" " : u"";
    for (char c : cifre) out.push_back(static_cast<char16_t>(c));
    return out;
}

namespace {

bool cifra(char16_t c) { return c >= u'0' && c <= u'9'; }

double satura(double v) {
    constexpr double massimo = std::numeric_limits<double>::max();
    if (std::isnan(v)) return 0;
    if (v > massimo) return massimo;
    if (v < -massimo) return -massimo;
    return v;
}

// Digits in base 16 or 8, accumulated in a double so that any length stays finite.
double leggiBase(std::u16string_view s, std::size_t i, int base) {
    double valore = 0;
    for (; i < s.size(); ++i) {
        const char16_t c = s[i];
        int d = -1;
        if (cifra(c)) d = c - u'0';
        else if (base == 16 && c >= u'a' && c <= u'f') d = c - u'a' + 10;
        else if (base == 16 && c >= u'A' && c <= u'F') d = c - u'A' + 10;
        if (d < 0 || d >= base) break;
        valore = satura(valore * base + d);
    }
    return valore;
}

// Roughly log10 of a well-formed decimal number ("-12.5e3" gives 5); enough to tell
// a value too large for a double from one too small.
long long grandezzaDecimale(const std::string& numero) {
    long long grandezza = 0;
    bool trovata = false;
    const auto punto = numero.find('.');
    const auto e = numero.find('e');
    const std::size_t fineMantissa = e == std::string::npos ? numero.size() : e;
    long long posizione = 0;  // digits seen before the point, counted down after it
    for (std::size_t i = 0; i < fineMantissa && !trovata; ++i) {
        const char c = numero[i];
        if (c < '0' || c > '9') continue;
        const bool primaDelPunto = punto == std::string::npos || i < punto;
        if (c != '0') {
            const long long cifrePrima = static_cast<long long>((punto == std::string::npos ? fineMantissa : punto));
            grandezza = primaDelPunto ? cifrePrima - static_cast<long long>(i) : -posizione;
            trovata = true;
        } else if (!primaDelPunto) {
            ++posizione;
        }
    }
    if (e != std::string::npos) {
        long long esponente = 0;
        bool meno = false;
        for (std::size_t i = e + 1; i < numero.size(); ++i) {
            if (numero[i] == '-') meno = true;
            else if (numero[i] >= '0' && numero[i] <= '9' && esponente < 1000000000)
                esponente = esponente * 10 + (numero[i] - '0');
        }
        grandezza += meno ? -esponente : esponente;
    }
    return grandezza;
}

}  // namespace

double valoreTesto(std::u16string_view testo) {
    std::u16string s;
    s.reserve(testo.size());
    for (char16_t c : testo)
        if (c != u' ' && c != u'\t' && c != u'\n') s.push_back(c);

    if (s.size() >= 2 && s[0] == u'&') {
        if (s[1] == u'H' || s[1] == u'h') return leggiBase(s, 2, 16);
        if (s[1] == u'O' || s[1] == u'o') return leggiBase(s, 2, 8);
        return 0;
    }

    // Copy the number's own characters as ASCII, then let from_chars read it:
    // it is exact, ignores the locale and reports a value out of range.
    std::string numero;
    std::size_t i = 0;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) numero.push_back(static_cast<char>(s[i++]));
    bool cifre = false;
    for (; i < s.size() && cifra(s[i]); ++i, cifre = true) numero.push_back(static_cast<char>(s[i]));
    if (i < s.size() && s[i] == u'.') {
        numero.push_back('.');
        for (++i; i < s.size() && cifra(s[i]); ++i, cifre = true) numero.push_back(static_cast<char>(s[i]));
    }
    if (!cifre) return 0;
    if (i < s.size() && (s[i] == u'E' || s[i] == u'e' || s[i] == u'D' || s[i] == u'd')) {
        std::size_t j = i + 1;
        std::string esponente = "e";
        if (j < s.size() && (s[j] == u'+' || s[j] == u'-')) esponente.push_back(static_cast<char>(s[j++]));
        bool cifreEsponente = false;
        for (; j < s.size() && cifra(s[j]); ++j, cifreEsponente = true) esponente.push_back(static_cast<char>(s[j]));
        if (cifreEsponente) numero += esponente;
    }

    const char* inizio = numero.data();
    if (*inizio == '+') ++inizio;  // from_chars takes no plus sign
    double valore = 0;
    const auto [fine, errore] = std::from_chars(inizio, numero.data() + numero.size(), valore);
    (void)fine;
    if (errore == std::errc::result_out_of_range) {
        // Out of range: the decimal magnitude tells an overflow (largest finite value,
        // with the sign) from an underflow (zero).
        const bool negativo = numero.front() == '-';
        return grandezzaDecimale(numero) > 0
                   ? (negativo ? -std::numeric_limits<double>::max() : std::numeric_limits<double>::max())
                   : 0.0;
    }
    return satura(valore);
}

std::int16_t arrotonda16(double valore) {
    if (std::isnan(valore)) return 0;
    if (valore >= 32767) return 32767;
    if (valore <= -32768) return -32768;
    double intero = std::floor(valore);
    const double resto = valore - intero;
    if (resto > 0.5 || (resto == 0.5 && std::fmod(intero, 2) != 0)) intero += 1;
    return static_cast<std::int16_t>(intero);
}

std::int16_t parteIntera16(double valore) {
    if (std::isnan(valore)) return 0;
    if (valore >= 32767) return 32767;
    if (valore <= -32768) return -32768;
    return static_cast<std::int16_t>(std::floor(valore));
}

void incrementa(std::int16_t& contatore) {
    if (contatore < 32767) ++contatore;
}

std::u16string maiuscolo(std::u16string_view testo) {
    std::u16string out(testo);
    for (char16_t& c : out) {
        if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - 32);
        else if (c >= 0xE0 && c <= 0xFE && c != 0xF7) c = static_cast<char16_t>(c - 32);
        else if (c == 0xFF) c = 0x178;
    }
    return out;
}

}  // namespace tarsola
