#include "reali.h"

#include <cerrno>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace tarsola {

bool leggiRealePortabile(std::string_view testo, double& valore) {
    std::size_t i = 0;
    const std::size_t n = testo.size();
    auto cifre = [&] {
        const std::size_t da = i;
        while (i < n && testo[i] >= '0' && testo[i] <= '9') ++i;
        return i - da;
    };
    auto minuscolo = [](std::string_view s) {
        std::string out(s);
        for (char& c : out) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        return out;
    };
    if (i < n && testo[i] == '-') ++i;
    const std::string parola = minuscolo(testo.substr(i));
    if (parola == "inf" || parola == "infinity" || parola == "nan") {
        valore = parola == "nan" ? std::nan("") : HUGE_VAL;
        if (testo[0] == '-') valore = -valore;
        return true;
    }
    const std::size_t intere = cifre();
    std::size_t decimali = 0;
    if (i < n && testo[i] == '.') {
        ++i;
        decimali = cifre();
    }
    if (intere + decimali == 0) return false;
    if (i < n && (testo[i] == 'e' || testo[i] == 'E')) {
        ++i;
        if (i < n && (testo[i] == '+' || testo[i] == '-')) ++i;
        if (cifre() == 0) return false;
    }
    if (i != n) return false;
    // The text is plain decimal, which strtod reads exactly in the C locale's terms; a
    // point is written as the locale writes it only if the locale has another.
    std::string numero(testo);
    if (const char punto = *std::localeconv()->decimal_point; punto != '.')
        for (char& c : numero)
            if (c == '.') c = punto;
    errno = 0;
    const double v = std::strtod(numero.c_str(), nullptr);
    if (errno == ERANGE && (std::isinf(v) || v == 0)) return false;
    valore = v;
    return true;
}

std::string scriviRealePortabile(double valore) {
    if (std::isnan(valore)) return std::signbit(valore) ? "-nan" : "nan";
    if (std::isinf(valore)) return valore < 0 ? "-inf" : "inf";
    if (valore == 0) return std::signbit(valore) ? "-0" : "0";
    // The fewest significant digits that read back as the same value.
    char buf[400];
    int precisione = 0;
    for (; precisione < 17; ++precisione) {
        std::snprintf(buf, sizeof buf, "%.*e", precisione, valore);
        if (std::strtod(buf, nullptr) == valore) break;
    }
    std::snprintf(buf, sizeof buf, "%.*e", precisione, valore);
    // buf is [-]d[.ddd]e(+|-)xx: its digits and its power of ten.
    const std::string s = buf;
    const bool meno = s[0] == '-';
    const std::size_t e = s.find('e');
    std::string cifre;
    for (std::size_t k = meno ? 1 : 0; k < e; ++k)
        if (s[k] >= '0' && s[k] <= '9') cifre.push_back(s[k]);
    const int esponente = std::atoi(s.c_str() + e + 1);
    const int quante = static_cast<int>(cifre.size());

    std::string scientifica = cifre.substr(0, 1);
    if (quante > 1) scientifica += "." + cifre.substr(1);
    scientifica += esponente < 0 ? "e-" : "e+";
    const int assoluto = esponente < 0 ? -esponente : esponente;
    if (assoluto < 10) scientifica += '0';
    scientifica += std::to_string(assoluto);

    std::string fissa;
    if (esponente >= 0) {
        if (quante <= esponente + 1) {
            // A whole number is written with all its digits, exactly, as printf's %.0f does.
            std::snprintf(buf, sizeof buf, "%.0f", std::fabs(valore));
            fissa = buf;
        } else {
            fissa = cifre.substr(0, static_cast<std::size_t>(esponente + 1)) + "." +
                    cifre.substr(static_cast<std::size_t>(esponente + 1));
        }
    } else {
        fissa = "0." + std::string(static_cast<std::size_t>(-esponente - 1), '0') + cifre;
    }
    const std::string& scelta = fissa.size() <= scientifica.size() ? fissa : scientifica;
    return meno ? "-" + scelta : scelta;
}

// Where the library converts doubles both ways (__cpp_lib_to_chars: GCC's, for one), its own
// conversions are used. Emscripten's libc++ writes doubles with to_chars but cannot read
// them with from_chars, and so does not claim the feature: the browser build takes the
// portable ones above, which give the same texts and values.
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
bool leggiReale(std::string_view testo, double& valore) {
    double v = 0;
    const auto [fine, errore] = std::from_chars(testo.data(), testo.data() + testo.size(), v);
    if (errore != std::errc() || fine != testo.data() + testo.size()) return false;
    valore = v;
    return true;
}

std::string scriviReale(double valore) {
    char buf[64];
    const auto fine = std::to_chars(buf, buf + sizeof buf, valore).ptr;
    return std::string(buf, fine);
}
#else
bool leggiReale(std::string_view testo, double& valore) { return leggiRealePortabile(testo, valore); }
std::string scriviReale(double valore) { return scriviRealePortabile(valore); }
#endif

}  // namespace tarsola
