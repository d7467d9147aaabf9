// SPDX-License-Identifier: GPL-3.0-or-later
// The points of three-card hands: the worked examples in every order, and the whole deck.

#include "hands/hand_points.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>

#include "base/types.h"

namespace trimba {
namespace {

struct Example {
    std::array<const char*, 3> cards;
    int points;
};

const Example kExamples[] = {
    {{"k0", "bj", "pq"}, 10},  // three suits, no ace
    {{"kk", "bk", "cq"}, 10},  // a pair of kings counts nothing
    {{"kq", "bk", "pa"}, 11},  // a lone ace
    {{"kk", "bk", "ca"}, 11},  // a pair of non-aces beside an ace is worth the ace
    {{"c0", "p0", "ba"}, 11}, {{"kk", "kq", "bj"}, 20},  // king and queen of one suit
    {{"ka", "kk", "bq"}, 21},                            // ace and king of one suit
    {{"hh", "kk", "bq"}, 21},                            // the Joker joins the king
    {{"hh", "ka", "bk"}, 22},                            // the Joker joins the ace
    {{"ka", "ba", "pk"}, 22},                            // two aces
    {{"ka", "ba", "kk"}, 22},                            // two aces beat ace and king of one suit
    {{"kq", "bq", "cq"}, 30},                            // three queens
    {{"k0", "b0", "p0"}, 30},                            // three tens
    {{"k0", "kj", "kq"}, 30},                            // three of one suit, no ace
    {{"ka", "kk", "k0"}, 31},                            // three of one suit with the ace
    {{"hh", "kk", "kq"}, 31},                            // the Joker with two of one suit
    {{"kq", "bq", "hh"}, 31},                            // the Joker with a pair of queens
    {{"hh", "ka", "kk"}, 32},                            // the Joker with ace and king of one suit
    {{"ca", "pa", "hh"}, 33},                            // the Joker with two aces
    {{"ka", "ba", "ca"}, 33},                            // three aces
};

TEST(HandPoints, WorkedExamplesScoreTheSameInEveryOrder) {
    for (const Example& e : kExamples) {
        std::array<std::string, 3> cards = {e.cards[0], e.cards[1], e.cards[2]};
        std::sort(cards.begin(), cards.end());
        do {
            EXPECT_EQ(handPoints(cards[0], cards[1], cards[2]), e.points)
                << cards[0] << " " << cards[1] << " " << cards[2];
        } while (std::next_permutation(cards.begin(), cards.end()));
    }
}

TEST(HandPoints, EveryHandOfTheDeckInEveryOrder) {
    const std::string deck = kCardString;
    std::array<std::string, 21> codes;
    for (int k = 0; k < 21; ++k)
        codes[k] = deck.substr(2 * k, 2);

    std::map<int, int> counts;
    for (int a = 0; a < 21; ++a) {
        for (int b = a + 1; b < 21; ++b) {
            for (int c = b + 1; c < 21; ++c) {
                std::array<std::string, 3> hand = {codes[a], codes[b], codes[c]};
                const int points = handPoints(hand[0], hand[1], hand[2]);
                ++counts[points];
                std::sort(hand.begin(), hand.end());
                do {
                    ASSERT_EQ(handPoints(hand[0], hand[1], hand[2]), points)
                        << hand[0] << " " << hand[1] << " " << hand[2];
                } while (std::next_permutation(hand.begin(), hand.end()));
            }
        }
    }
    const std::map<int, int> expected = {{10, 240}, {11, 192}, {20, 360}, {21, 264}, {22, 144},
                                         {30, 32},  {31, 72},  {32, 16},  {33, 10}};
    EXPECT_EQ(counts, expected);
}

}  // namespace
}  // namespace trimba
