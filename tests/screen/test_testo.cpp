// The UTF-16 helpers that the model, the view and the driver share.
#include "testo.h"

#include <gtest/gtest.h>

namespace tarsola {
namespace {

TEST(Testo, Utf8RoundTripAndInvalidBytes) {
    EXPECT_EQ(utf16("ESPAGÑOL"), u"ESPAGÑOL");
    EXPECT_EQ(utf8(u"visualizaciòn 😀"), "visualizaciòn 😀");
    EXPECT_EQ(utf16("a\xff"
                    "b"),
              u"a\uFFFDb");
    EXPECT_EQ(utf16("\xe2\x82"), u"\uFFFD\uFFFD");
}

struct CasoPosizione {
    const char16_t* testo;
    int modello;    // caret in the model: CR LF counts two
    int documento;  // the same place in a text document: a line break counts one
};

// The two mappings are each other's inverse at every place the caret can stand.
TEST(Testo, EachLineBreakIsOneLineFeedInADocument) {
    const std::pair<std::u16string, std::u16string> casi[] = {
        {u"", u""}, {u"a\r\nb", u"a\nb"}, {u"a\rb", u"a\nb"}, {u"\r\r\n\n", u"\n\n\n"}, {u"ab\r", u"ab\n"},
    };
    for (const auto& [modello, documento] : casi) EXPECT_EQ(acapoSemplici(modello), documento);
}

TEST(Testo, CaretMapsBetweenTheModelAndATextDocument) {
    const CasoPosizione casi[] = {
        {u"", 0, 0},
        {u"abc", 2, 2},
        {u"a\r\nb", 1, 1},
        {u"a\r\nb", 3, 2},
        {u"a\r\nb", 4, 3},
        {u"\r\n\r\n", 4, 2},
        {u"ab\r\ncd\r\nef", 8, 6},
        {u"a\U0001F600\r\nb", 5, 4},  // a surrogate pair is two positions in both
    };
    for (const auto& [testo, modello, documento] : casi) {
        EXPECT_EQ(posizioneDocumento(testo, modello), documento) << utf8(testo) << " at " << modello;
        EXPECT_EQ(posizioneModello(testo, documento), modello) << utf8(testo) << " at " << documento;
    }
    // Past the end, both stop at the end.
    EXPECT_EQ(posizioneDocumento(u"a\r\nb", 99), 3);
    EXPECT_EQ(posizioneModello(u"a\r\nb", 99), 4);
}

TEST(Testo, TheCaretNeverSplitsAUnit) {
    const std::u16string t = u"a\r\n\U0001F600b";
    EXPECT_EQ(allineaCaret(t, 2), 3);  // inside CR LF
    EXPECT_EQ(allineaCaret(t, 4), 5);  // inside the pair
    EXPECT_EQ(unitaPrima(t, 3), 2);
    EXPECT_EQ(unitaDopo(t, 3), 2);
    EXPECT_EQ(unitaDopo(t, 1), 2);
    // A lone carriage return or line feed is a unit of its own: the caret stands beside it.
    EXPECT_EQ(allineaCaret(u"a\rb", 2), 2);
    EXPECT_EQ(allineaCaret(u"a\nb", 1), 1);
    EXPECT_EQ(allineaCaret(u"a\r\nb", 1), 1);
}

}  // namespace
}  // namespace tarsola
