// The class set page's address read as the desktop reads its command line: each value a set
// takes, and every one it cannot, said by its field in the page's language, never swapped.
#include "indirizzo_serie.h"
#include "testo.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace tarsola {
namespace {

// The third argument, 25, is the size of the set when the address gives no count: a sheet number
// is then checked against it.
TEST(leggiIndirizzoSerie, TakesWhatASetCanBeAndSaysEveryValueItCannotUse) {
    const MessaggiSerie& en = testiInglese.serie;
    // The range 6-10 takes in the levels between its ends in steps of two, so 6, 8 and 10. The
    // question mark in front is optional: the addresses further down have none.
    const IndirizzoSerie a =
        leggiIndirizzoSerie("?language=fr&level=6-10&count=28&seed=-4711&sheet=17&paper=letter&large=1&grey=0", en, 25);
    EXPECT_TRUE(a.sbagliati.empty());
    EXPECT_EQ(a.lingua, IdLingua::Francese);
    EXPECT_EQ(a.livelli, (std::vector<int>{6, 8, 10}));
    EXPECT_EQ(a.quante, 28);
    EXPECT_EQ(a.seme, -4711);
    EXPECT_EQ(a.foglio, 17);
    EXPECT_EQ(a.letter, true);
    EXPECT_EQ(a.grande, true);
    EXPECT_EQ(a.grigio, false);
    // Percent escapes are decoded before a value is read: %2C is the comma between two levels, %2D
    // the minus sign.
    EXPECT_EQ(leggiIndirizzoSerie("level=6%2C12&seed=%2D9223372036854775808", en, 25).livelli,
              (std::vector<int>{6, 12}));
    // The lowest 64-bit number has no positive counterpart in the type, so reading the digits
    // first and changing the sign afterwards would overflow.
    EXPECT_EQ(leggiIndirizzoSerie("seed=%2D9223372036854775808", en, 25).seme,
              std::numeric_limits<std::int64_t>::min());
    EXPECT_TRUE(leggiIndirizzoSerie("", en, 25).sbagliati.empty());

    struct Caso {
        const char* query;
        const char* campo;
        const char16_t* detto;
    };
    // A value is quoted as decoded: %2B12%20 comes back as "+12 " with its space. A sheet is
    // measured against the count in the same address when there is one (9 against 3), else against
    // 25. An unknown name is its own field, and a repeated one gives a single complaint.
    const Caso casi[] = {
        {"language=xx", "language",
         u"The address asks for the language \"xx\", which this page does not have: the languages are it, fr, en, es."},
        {"level=7", "level",
         u"The address asks for the level \"7\": the levels are 6, 8, 10, 12, 14 and 16, several as 6,10 or 6-10."},
        {"count=0", "count", u"The address asks for \"0\" worksheets: a set has 1 to 200."},
        {"count=201", "count", u"The address asks for \"201\" worksheets: a set has 1 to 200."},
        {"seed=%2B12%20", "seed",
         u"The address gives the seed \"+12 \", which is not a whole number from -9223372036854775808 to "
         u"9223372036854775807."},
        {"seed=12a", "seed",
         u"The address gives the seed \"12a\", which is not a whole number from -9223372036854775808 to "
         u"9223372036854775807."},
        {"seed=12345678901234567890", "seed",
         u"The address gives the seed \"12345678901234567890\", which is not a whole number from "
         u"-9223372036854775808 to 9223372036854775807."},
        {"seed=", "seed",
         u"The address gives the seed \"\", which is not a whole number from -9223372036854775808 to "
         u"9223372036854775807."},
        {"count=3&sheet=9", "sheet",
         u"The address asks for the worksheet \"9\", which is not in a set of 3 worksheets."},
        {"sheet=26", "sheet", u"The address asks for the worksheet \"26\", which is not in a set of 25 worksheets."},
        {"sheet=x", "sheet", u"The address asks for the worksheet \"x\", which is not in a set of 25 worksheets."},
        {"paper=a3", "paper", u"The address asks for the paper \"a3\": a4 or letter."},
        {"large=yes", "large", u"The address gives \"yes\" to large: 1 for yes, 0 for no."},
        {"levle=6", "levle", u"The address gives \"levle\", which this page does not use."},
        {"count=2&count=3", "count", u"The address gives count more than once."},
    };
    for (const Caso& c : casi) {
        const IndirizzoSerie l = leggiIndirizzoSerie(c.query, en, 25);
        // Asserted because the next lines read the first element. A failure here ends the test, so
        // the cases after it do not run.
        ASSERT_EQ(l.sbagliati.size(), 1u) << c.query;
        EXPECT_EQ(l.sbagliati[0].campo, c.campo) << c.query;
        EXPECT_EQ(l.sbagliati[0].testo, c.detto) << c.query;
    }
    // Nothing swapped for what could not be used; every value said, in the page's language.
    const IndirizzoSerie tutti =
        leggiIndirizzoSerie("language=xx&level=7&seed=1 2&sheet=9&count=3", testiItaliano.serie, 25);
    // A refused value leaves its optional empty. The sheet is refused because of count=3 even
    // though the count comes after it: the order in the address does not matter to that check.
    EXPECT_FALSE(tutti.lingua || tutti.livelli || tutti.seme || tutti.foglio);
    EXPECT_EQ(tutti.quante, 3);
    // Language, level, seed and sheet are wrong; the count is good and adds nothing.
    ASSERT_EQ(tutti.sbagliati.size(), 4u);
    EXPECT_EQ(tutti.sbagliati[3].testo, u"L'indirizzo chiede la scheda «9», che non è in una serie di 3 schede.");
}

TEST(semeDaTesto, AWholeNumberOf64BitsWrittenAsDigits) {
    // Both ends of the range are taken and the numbers one past them refused, not wrapped or
    // clamped. The last text is an Arabic-Indic three: a digit in Unicode, but not one from 0 to
    // 9.
    const std::pair<const char16_t*, std::optional<std::int64_t>> casi[] = {
        {u"0", 0},
        {u"4711", 4711},
        {u"-5", -5},
        {u"9223372036854775807", std::numeric_limits<std::int64_t>::max()},
        {u"-9223372036854775808", std::numeric_limits<std::int64_t>::min()},
        {u"9223372036854775808", std::nullopt},
        {u"-9223372036854775809", std::nullopt},
        {u"", std::nullopt},
        {u"-", std::nullopt},
        {u" 12", std::nullopt},
        {u"12 ", std::nullopt},
        {u"+12", std::nullopt},
        {u"1e3", std::nullopt},
        {u"٣", std::nullopt},
    };
    // The optionals are compared whole, so an empty text read as 0 would fail: no seed and seed 0
    // are different answers.
    for (const auto& [testo, atteso] : casi) EXPECT_EQ(semeDaTesto(testo), atteso) << utf8(testo);
}

}  // namespace
}  // namespace tarsola
