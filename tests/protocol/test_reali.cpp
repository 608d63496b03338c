/*
 * Compares the program's own reading and writing of doubles with std::from_chars and
 * std::to_chars. One test goes through a fixed list of good and bad texts, the other through
 * doubles picked by hand and drawn at random. In both, the standard library's result is computed
 * first and is the expected value for the portable function and for its plainly named counterpart.
 * Reading must agree on what is refused as well as on the value, and writing must agree character
 * for character.
 */
#include "reali.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace tarsola {
namespace {

// The driver reads draws and writes its JSON numbers through these on every platform, the
// browser's included (whose library has no from_chars for doubles), so the portable ones
// must agree with the native library's own conversions, and so must those selected here.
TEST(RealiPortabili, ReadAsFromCharsDoes) {
    // from_chars takes no leading plus or space, and reports 1e400 and 1e-400 as out of range. The
    // last text lies just above half the smallest subnormal, so correct rounding gives 5e-324 and
    // not zero.
    const char* casi[] = {"0.45",      "0",      "0.",     ".5",
                          "-0.25",     "1e-3",   "1E+2",   "0.999999999999999999",
                          "1e-310",    "1e-400", "1e400",  "inf",
                          "-Infinity", "nan",    "",       ".",
                          "-",         "+1",     " 1",     "1 ",
                          "0x1p-3",    "1e",     "1e+",    "abc",
                          "1.2.3",     "00.5",   "5e-324", "2.4703282292062328e-324"};
    for (const char* c : casi) {
        const std::string_view s = c;
        double atteso = -7, letto = -7;
        const auto r = std::from_chars(s.data(), s.data() + s.size(), atteso);
        // The whole text must be used: "1.2.3" yields 1.2 but stops at the second point, so it
        // counts as refused.
        const bool ok = r.ec == std::errc() && r.ptr == s.data() + s.size();
        EXPECT_EQ(leggiRealePortabile(s, letto), ok) << c;
        // A NaN differs even from itself, so for "nan" acceptance alone is compared.
        if (ok && !std::isnan(atteso)) EXPECT_EQ(letto, atteso) << c;
        // Put back, so that the second reader cannot pass on the first one's value.
        letto = -7;
        EXPECT_EQ(leggiReale(s, letto), ok) << c;
        if (ok && !std::isnan(atteso)) EXPECT_EQ(letto, atteso) << c;
    }
}

TEST(RealiPortabili, WrittenAsToCharsWritesThem) {
    // Several values sit where the shortest form changes notation: 0.001 takes five characters
    // either way and stays fixed, while 1e-4 is shorter as 1e-04.
    std::vector<double> valori = {0.45,
                                  0.1,
                                  1.0 / 3,
                                  2.54,
                                  -8.5,
                                  1e20,
                                  1e21,
                                  123456789012.5,
                                  1e-5,
                                  1e-4,
                                  0.001,
                                  5e-324,
                                  1.7976931348623157e308,
                                  -0.0,
                                  100.25,
                                  1e16,
                                  12345678901234567.0};
    std::mt19937_64 g(7);
    std::uniform_real_distribution<double> d(-30, 30);
    // A random exponent spreads the magnitudes evenly over sixty decades; even turns give negative
    // values.
    for (int i = 0; i < 20000; ++i) valori.push_back(std::pow(10.0, d(g)) * (i % 2 ? 1 : -1));
    // Raw bit patterns also reach exponents far outside those decades; infinities and NaNs are
    // dropped without counting towards the 40000.
    for (std::uint64_t bits = g(); valori.size() < 40000; bits = g()) {
        double v;
        std::memcpy(&v, &bits, sizeof v);
        if (std::isfinite(v)) valori.push_back(v);
    }
    for (const double v : valori) {
        char buf[64];
        const auto r = std::to_chars(buf, buf + sizeof buf, v);
        // to_chars writes no terminating zero, so the string ends at r.ptr.
        ASSERT_EQ(scriviRealePortabile(v), std::string(buf, r.ptr)) << v;
        ASSERT_EQ(scriviReale(v), std::string(buf, r.ptr)) << v;
    }
}

}  // namespace
}  // namespace tarsola
