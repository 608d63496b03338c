/*
 * Checks that upper-casing changes letters, accented ones included, and leaves spaces,
 * apostrophes, digits and hyphens.
 */
#include "maiuscolo.h"

#include <gtest/gtest.h>

namespace tarsola {
namespace {

TEST(Maiuscolo, LettersOnly) {
    EXPECT_EQ(maiuscolo(u" d'orange"), u" D'ORANGE");
    EXPECT_EQ(maiuscolo(u" THE "), u" THE ");
    EXPECT_EQ(maiuscolo(u"ñàé 1-2"), u"ÑÀÉ 1-2");
}

}  // namespace
}  // namespace tarsola
