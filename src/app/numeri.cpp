#include "numeri.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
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
bool bianco(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n'; }

double satura(double v) {
    constexpr double massimo = std::numeric_limits<double>::max();
    if (std::isnan(v)) return 0;
    if (v > massimo) return massimo;
    if (v < -massimo) return -massimo;
    return v;
}

// Past 800 significant digits only whether any further digit is not zero can change how
// the value rounds.
constexpr std::size_t cifreTenute = 800;

}  // namespace

// The decimal number is read as its significant digits and a power of ten; strtod then
// reads that short form (digits and an exponent, no point) exactly, whatever the locale.
// A value too large comes back infinite and saturates; one too small comes back zero.
double LettoreNumero::valore() const {
    if (inBase_) return base_;
    if (!cifre_) return 0;
    if (mantissa_.empty()) return negativo_ ? -0.0 : 0.0;
    std::string m = mantissa_;
    long long potenza = potenza_ + (meno_ ? -esponente_ : esponente_);
    if (resto_) {
        m.push_back('1');
        --potenza;
    }
    const std::string numero = m + "e" + std::to_string(potenza);
    double v = std::strtod(numero.c_str(), nullptr);
    v = satura(v);
    return negativo_ ? -v : v;
}

void LettoreNumero::cifraLetta(char16_t c, bool dopoIlPunto) {
    cifre_ = true;
    if (!mantissa_.empty() || c != u'0') mantissa_.push_back(static_cast<char>(c));  // no leading zeros
    if (dopoIlPunto) --potenza_;
}

std::size_t LettoreNumero::leggi(std::u16string_view testo) {
    std::size_t i = 0;
    const std::size_t n = testo.size();
    while (i < n && fase_ != Fase::Finito) {
        const char16_t c = testo[i];
        if (bianco(c)) {  // passed over wherever it stands
            ++i;
            continue;
        }
        switch (fase_) {
            case Fase::Inizio:
                if (c == u'&') {
                    fase_ = Fase::Base;
                } else if (c == u'+' || c == u'-') {
                    negativo_ = c == u'-';
                    fase_ = Fase::Intera;
                } else {
                    fase_ = Fase::Intera;
                    continue;  // the same character, read as part of the number
                }
                break;
            case Fase::Base:
                fase_ = c == u'H' || c == u'h'   ? Fase::Esadecimale
                        : c == u'O' || c == u'o' ? Fase::Ottale
                                                 : Fase::Finito;
                inBase_ = fase_ != Fase::Finito;
                break;
            case Fase::Esadecimale:
            case Fase::Ottale: {
                const int b = fase_ == Fase::Esadecimale ? 16 : 8;
                int d = -1;
                if (cifra(c)) d = c - u'0';
                else if (b == 16 && c >= u'a' && c <= u'f') d = c - u'a' + 10;
                else if (b == 16 && c >= u'A' && c <= u'F') d = c - u'A' + 10;
                if (d < 0 || d >= b) {
                    fase_ = Fase::Finito;
                    break;
                }
                base_ = satura(base_ * b + d);
                break;
            }
            case Fase::Intera:
            case Fase::Frazione: {
                const bool frazione = fase_ == Fase::Frazione;
                if (cifra(c)) {
                    if (mantissa_.size() < cifreTenute) {
                        cifraLetta(c, frazione);
                    } else {
                        // Digits past the ones kept, counted in one tight loop.
                        for (; i < n && (cifra(testo[i]) || bianco(testo[i])); ++i) {
                            if (!cifra(testo[i])) continue;
                            if (!frazione) ++potenza_;
                            resto_ = resto_ || testo[i] != u'0';
                        }
                        continue;
                    }
                } else if (c == u'.' && !frazione) {
                    fase_ = Fase::Frazione;
                } else if (c == u'E' || c == u'e' || c == u'D' || c == u'd') {
                    fase_ = cifre_ ? Fase::Esponente : Fase::Finito;  // with no digits, no number
                } else {
                    fase_ = Fase::Finito;
                }
                break;
            }
            case Fase::Esponente:
                if (c == u'+' || c == u'-') {
                    meno_ = c == u'-';
                    fase_ = Fase::CifreEsponente;
                    break;
                }
                fase_ = Fase::CifreEsponente;
                continue;
            case Fase::CifreEsponente:
                // Held below a billion: far past any double either way.
                if (cifra(c)) esponente_ = std::min(esponente_ * 10 + (c - u'0'), 1000000000LL);
                else fase_ = Fase::Finito;
                break;
            case Fase::Finito: break;
        }
        ++i;
    }
    return i;
}

double valoreTesto(std::u16string_view testo) {
    LettoreNumero l;
    l.leggi(testo);
    return l.valore();
}

double LetturaNumero::valore(std::u16string_view testo, std::uint64_t versione, std::size_t invariato) {
    // How much of the text this reading may take as it was: all of it when nothing changed,
    // the part before the last change when that is the only one since, else nothing.
    constexpr std::size_t tutto = std::numeric_limits<std::size_t>::max();
    std::size_t valido = 0;
    if (letto_ && versione == versione_) valido = tutto;
    else if (letto_ && versione == versione_ + 1) valido = invariato;
    letto_ = true;
    versione_ = versione;
    if (valido == tutto) return valore_;
    // The number had ended before the change: what follows it cannot change the value.
    if (fineLettura_ && *fineLettura_ <= valido) return valore_;
    fineLettura_.reset();
    // A place holds the reading after the text's first `posizione` units: it still holds
    // when the change lies at or past it.
    while (!tappe_.empty() && tappe_.back().posizione > valido) tappe_.pop_back();
    LettoreNumero l;
    std::size_t pos = 0;
    if (!tappe_.empty()) {
        l = tappe_.back().lettore;
        pos = tappe_.back().posizione;
        if (pos % passo != 0) tappe_.pop_back();  // the old end: the reading goes on from it
    }
    while (pos < testo.size()) {
        const std::size_t fino = std::min(testo.size(), (pos / passo + 1) * passo);
        pos += l.leggi(testo.substr(pos, fino - pos));
        if (l.finito()) {
            fineLettura_ = pos;
            break;
        }
        tappe_.push_back({pos, l});  // every passo units, and the end
    }
    valore_ = l.valore();
    return valore_;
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

}  // namespace tarsola
