// The number of a box read again at the cost of each change: always the value a whole
// reading gives, and the value the earlier whole reading gave (kept here as it was).
#include "numeri.h"
#include "valore_riferimento.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

namespace tarsola {
namespace {

// Equal as the program compares them: NaN never comes out; -0 and 0 are one value.
void uguali(double a, double b, const std::u16string& testo) {
    EXPECT_TRUE(a == b || (std::isnan(a) && std::isnan(b)))
        << "text of " << testo.size() << " units: " << a << " vs " << b;
}

// A box as the model keeps it: its text, its version, and how much its last change kept.
struct Casella {
    std::u16string testo;
    std::uint64_t versione = 0;
    std::size_t invariato = 0;
    LetturaNumero lettura;

    void modifica(std::size_t da, std::size_t quanti, std::u16string_view nuovo) {
        testo.replace(da, quanti, nuovo);
        ++versione;
        invariato = da;
    }
    double leggi() { return lettura.valore(testo, versione, invariato); }
};

const char16_t* const testi[] = {
    u"",
    u" ",
    u"3",
    u" 16",
    u"-1",
    u"+7",
    u"0012",
    u"1.5",
    u"-.5",
    u".",
    u"-",
    u"1e3",
    u"1E-2",
    u"2D+2",
    u"1d",
    u"E5",
    u"-.E5",
    u"&H1F",
    u"&hff",
    u"& H F",
    u"&O17",
    u"&o8",
    u"&X1",
    u"&",
    u"1 2\t3\n4",
    u"12abc",
    u"1..2",
    u"1e400",
    u"-1e400",
    u"1e-400",
    u"0.000",
    u"-0",
    u"٣",
    u"1 e 2",
    u"5-3",
    u"1.2.3",
    u"&H FFFFFFFFFFFFFFFFFFFFFF",
};

TEST(LetturaNumero, EveryTableTextReadsAsTheWholeReadingAndTheEarlierOne) {
    for (const char16_t* t : testi) {
        const std::u16string testo(t);
        uguali(valoreTesto(testo), valoreRiferimento(testo), testo);
        // Typed one character at a time, then emptied from the end.
        Casella c;
        for (const char16_t ch : testo) {
            c.modifica(c.testo.size(), 0, std::u16string(1, ch));
            uguali(c.leggi(), valoreRiferimento(c.testo), c.testo);
        }
        while (!c.testo.empty()) {
            c.modifica(c.testo.size() - 1, 1, u"");
            uguali(c.leggi(), valoreRiferimento(c.testo), c.testo);
        }
    }
}

TEST(LetturaNumero, RandomEditsAnywhereReadAsTheWholeReading) {
    std::mt19937 g(20261213);
    const std::u16string lettere = u"0123456789 .+-eEdD&hHoOfF\tx";
    for (int prova = 0; prova < 200; ++prova) {
        Casella c;
        for (int passo = 0; passo < 300; ++passo) {
            const int tipo = static_cast<int>(g() % 10);
            const std::size_t n = c.testo.size();
            if (tipo < 5 || n == 0) {  // a key at the end, mostly digits
                const char16_t ch = g() % 4 ? static_cast<char16_t>(u'0' + g() % 10) : lettere[g() % lettere.size()];
                c.modifica(n, 0, std::u16string(1, ch));
            } else if (tipo < 7) {  // a Backspace at the end
                c.modifica(n - 1, 1, u"");
            } else if (tipo < 9) {  // a key anywhere
                c.modifica(g() % (n + 1), 0, std::u16string(1, lettere[g() % lettere.size()]));
            } else {  // a run of digits pasted anywhere, long enough to pass the places kept
                c.modifica(g() % (n + 1), 0, std::u16string(g() % 3000, u'0' + static_cast<char16_t>(g() % 10)));
            }
            if (g() % 7 == 0) continue;  // two changes before the next reading
            uguali(c.leggi(), valoreTesto(c.testo), c.testo);
        }
    }
}

}  // namespace
}  // namespace tarsola
