// The shared helpers: numbers as text, the value of a text, rounding, counters.
#include "numeri.h"
#include "testo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace tarsola {
namespace {

// The first character is a place for the sign, so 16 becomes " 16" and -1 becomes "-1". The
// extremes matter: -32768 has no positive counterpart in 16 bits, so its digits can't come from
// negating it in that type.
TEST(TestoNumero, SpaceBeforeZeroAndPositiveMinusBeforeNegative) {
    const std::pair<std::int16_t, std::u16string> casi[] = {{0, u" 0"},  {5, u" 5"},         {16, u" 16"},
                                                            {-1, u"-1"}, {32767, u" 32767"}, {-32768, u"-32768"}};
    for (const auto& [n, atteso] : casi) EXPECT_EQ(testoNumero(n), atteso) << n;
}

// The text is held as UTF-8 and goes through utf16 before it is read, which lets the table include
// digits of another script.
struct CasoValore {
    std::string testo;
    double valore;
};

// Blanks, tabs and line feeds are passed over even inside a number, but a carriage return ends it:
// "\t3\n4" is 34 while "12\r34" is 12. An exponent mark without digits counts for nothing, so
// "1E+" is 1. In "1.2E3.4" the second point stops the reading after 1.2E3, giving 1200.
TEST(ValoreTesto, ReadsTheLeadingNumber) {
    // clang-format off
    const CasoValore casi[] = {
        {"&H1F", 31},      {"&O17", 15},   {"&h1f", 31},    {"1E2", 100},    {"2D1", 20},   {"1e-1", 0.1},
        {" 1 2", 12},      {"\t3\n4", 34}, {"-3.5", -3.5},  {"+7", 7},       {"- 4", -4},   {"1.5E", 1.5},
        {"1E+", 1},        {".5", 0.5},    {"5abc", 5},     {"1,5", 1},      {"abc", 0},    {"", 0},
        {"-", 0},          {".", 0},       {"&H", 0},       {"&HG", 0},      {"&X12", 0},   {"12\r34", 12},
        {"0008", 8},       {"١٢", 0},      {"1E-400", 0},   {"&HFFFFFFFFFF", 1099511627775.0},
        // 0 is an exponent digit like any other.
        {"1E0", 1},        {"2E10", 2e10}, {"3D05", 3e5},   {"7E-0", 7},
        // Only 0-9, A-F and a-f are hexadecimal digits; the characters beside them end the number.
        {"&H1:", 1},       {"&H1@", 1},    {"&H1`", 1},     {"&H1G", 1},     {"&HaF", 175}, {"&H1/", 1},
        {"&O78", 7},       {"&O1:", 1},
        // The mantissa ends at its first other character; what follows is not read.
        {"12.5.3", 12.5},  {"1.2E3.4", 1200}, {"1E2E3", 100}, {"5-3", 5},     {"1e5x7", 1e5}, {"4 .5e1", 45},
        {"1.5E308", 1.5e308},  {"1E-320", 1e-320}, {"-2E308", -std::numeric_limits<double>::max()},
        {"12345678901234567890E290", std::numeric_limits<double>::max()},
        {"0.000000000000000000001E-310", 0},
    };
    // clang-format on
    for (const auto& [testo, valore] : casi) EXPECT_DOUBLE_EQ(valoreTesto(utf16(testo)), valore) << testo;
}

TEST(ValoreTesto, HugeInputsStayFinite) {
    constexpr double massimo = std::numeric_limits<double>::max();
    const std::string diecimila(10000, '9');
    // 400 hexadecimal digits come to nearly 2^1600, far past the 2^1024 where doubles end.
    const std::string esadecimale = "&H" + std::string(400, 'F');
    // This is 10^-5001, below the smallest double above zero, so it reads as 0.
    const std::string piccolo = "0." + std::string(5000, '0') + "1";
    EXPECT_EQ(valoreTesto(u"1E400"), massimo);
    // The exponent itself doesn't fit in 64 bits, so it has to be bounded while its digits are
    // read.
    EXPECT_EQ(valoreTesto(u"-1D99999999999999999999"), -massimo);
    EXPECT_EQ(valoreTesto(utf16(diecimila)), massimo);
    EXPECT_EQ(valoreTesto(utf16("-" + diecimila)), -massimo);
    EXPECT_EQ(valoreTesto(utf16(esadecimale)), massimo);
    EXPECT_EQ(valoreTesto(utf16(piccolo)), 0);
    // Leading zeros are not significant digits: however many come first, the 7 still counts.
    EXPECT_DOUBLE_EQ(valoreTesto(utf16(std::string(5000, '0') + "7")), 7);
}

TEST(ValoreTesto, LongNumbersRoundAsTheirWholeDigitsSay) {
    // 2^53 + 1 lies halfway between two doubles; a digit that is not zero, however far
    // after it, tips it upwards, and the exact halfway goes to the even one.
    const std::string mezzo = "9007199254740993";
    // The long run of zeros puts the deciding digit thousands of places away, and a matching
    // exponent brings the value back: 15 placed after "0." and 3000 zeros is 15E-3002, so E3002
    // restores 15.
    const std::string zeri(3000, '0');
    const std::pair<std::string, double> casi[] = {
        {mezzo, 9007199254740992.0},
        {mezzo + "." + zeri, 9007199254740992.0},
        {mezzo + "." + zeri + "1", 9007199254740994.0},
        {mezzo + zeri + "1E-3001", 9007199254740994.0},
        {mezzo + zeri + "E-3000", 9007199254740992.0},
        {"0." + zeri + "15E3002", 15},
        {"-1" + zeri + "E-3000", -1},
        {"1 " + std::string(2000, '2') + "E-1999", 12.222222222222222},
    };
    // A failure prints the length, because the texts run to thousands of characters.
    for (const auto& [testo, valore] : casi) EXPECT_DOUBLE_EQ(valoreTesto(utf16(testo)), valore) << testo.size();
}

TEST(Arrotonda, HalvesGoToTheEvenNeighbourAndLargeValuesSaturate) {
    // A tie goes to the even side, so 2.5 gives 2 and 3.5 gives 4. Results outside 16 bits stop at
    // the nearer limit, and NaN gives 0.
    const std::pair<double, std::int16_t> casi[] = {
        {2.5, 2},         {3.5, 4},         {-2.5, -2},       {-3.5, -4},         {2.4999, 2},
        {0.5, 0},         {1.5, 2},         {16, 16},         {99999, 32767},     {1e300, 32767},
        {-1e300, -32768}, {32766.5, 32766}, {32767.4, 32767}, {-32768.6, -32768}, {std::nan(""), 0}};
    for (const auto& [valore, atteso] : casi) EXPECT_EQ(arrotonda16(valore), atteso) << valore;
}

TEST(ParteIntera, RoundsDownAndSaturates) {
    // 0.999 * 5 + 1 is 5.995, which must drop to 5 and not round to 6.
    EXPECT_EQ(parteIntera16(0.999 * 5 + 1), 5);
    // Down means towards minus infinity; cutting off the fraction would give 0.
    EXPECT_EQ(parteIntera16(-0.5), -1);
    EXPECT_EQ(parteIntera16(1e9), 32767);
}

TEST(Contatori, SaturateAt32767) {
    std::int16_t n = 32766;
    incrementa(n);
    EXPECT_EQ(n, 32767);
    // The counter is changed in place, and at the limit it must stay put instead of wrapping round
    // to -32768.
    incrementa(n);
    EXPECT_EQ(n, 32767);
}

}  // namespace
}  // namespace tarsola
