// SPDX-License-Identifier: GPL-3.0-or-later
// The money display format and the test for a card code, over their whole ranges.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <set>
#include <string>

#include "base/money_format.h"
#include "base/types.h"

namespace trimba {
namespace {

// The tests pin exact text and exact membership. A zero amount gives " $" with no digit, and the
// lowest value keeps its sign and all ten digits. The card check is compared with a set of codes
// built from kCardString itself, so a changed card string changes what is expected.
TEST(MoneyFormat, DigitsABlankAndTheDollarZeroWithoutDigits) {
    const struct {
        Money amount;
        const char* text;
    } cases[] = {
        {0, " $"},
        {5, "5 $"},
        {10, "10 $"},
        {500, "500 $"},
        {-10, "-10 $"},
        {2147483647, "2147483647 $"},
        {std::numeric_limits<Money>::min(), "-2147483648 $"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(formatMoney(c.amount), c.text) << c.amount;
        // Written over a longer text, nothing of the old one stays.
        std::string label = "a long caption that was there before";
        formatMoneyInto(label, c.amount);
        EXPECT_EQ(label, c.text) << c.amount;
    }
}

TEST(CardCode, ExactlyTheTwentyOneCodesOfTheCardString) {
    std::set<std::string> deck;
    const std::string all = kCardString;
    // Codes lie end to end, two characters each, so the step is 2 and an odd last character would
    // be left out.
    for (std::size_t p = 0; p + 1 < all.size(); p += 2)
        deck.insert(all.substr(p, 2));
    ASSERT_EQ(deck.size(), 21u);
    int accepted = 0;
    // Byte values above 127 are tried too; zero is not.
    for (int a = 1; a < 256; ++a) {
        for (int b = 1; b < 256; ++b) {
            const std::string code{static_cast<char>(a), static_cast<char>(b)};
            const bool inDeck = deck.count(code) == 1;
            EXPECT_EQ(isCardCode(code), inDeck) << code;
            accepted += isCardCode(code);
        }
    }
    // Shows that the loops really met all 21 codes.
    EXPECT_EQ(accepted, 21);
    for (const char* other : {"", "k", "kak", "hhh"})
        EXPECT_FALSE(isCardCode(other)) << other;
}

}  // namespace
}  // namespace trimba
