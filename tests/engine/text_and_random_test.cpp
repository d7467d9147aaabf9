// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "base/random.h"
#include "base/text.h"

namespace trimba {
namespace {

// Every length up to 20 written over every length up to 20, both from a view and from a string:
// each width of the short copy, a shorter text over a longer one and a longer over a shorter.
TEST(Overwrite, GivesExactlyTheNewTextWhateverTheLengthsBefore) {
    const std::string letters = "abcdefghijklmnopqrstuvwxyz";
    for (std::size_t before = 0; before <= 20; ++before) {
        for (std::size_t after = 0; after <= 20; ++after) {
            const std::string text = letters.substr(26 - after);  // other letters than `old`
            const std::string old(before, '#');
            std::string fromView = old;
            overwrite(fromView, std::string_view(text));
            EXPECT_EQ(fromView, text) << before << " -> " << after;
            std::string fromString = old;
            overwrite(fromString, text);
            EXPECT_EQ(fromString, text) << before << " -> " << after;
            EXPECT_EQ(fromString.c_str()[after], '\0');
        }
    }
}

// The whole numbers are the integer part of r * n + 1 for the same uniform r, for the game's
// own ranges and for large ones, where the product rounds.
TEST(RandomWholeUpTo, IsTheIntegerPartOfTheUniformNumberTimesN) {
    for (int n : {1, 2, 12, 42, 1000, 1048583, 2147483647}) {
        Random drawn(7);
        Random uniform(7);
        for (int i = 0; i < 20000; ++i) {
            const int expected = static_cast<int>(uniform.next01() * n) + 1;
            ASSERT_EQ(drawn.wholeUpTo(n), expected) << "n " << n << ", draw " << i;
        }
    }
}

}  // namespace
}  // namespace trimba
