// SPDX-License-Identifier: GPL-3.0-or-later
#include "additions/chances.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "hands/hand_points.h"

namespace trimba {

namespace {

constexpr int kCards = 21;

// The code of card c (0..20, in the order of the code string).
CardCode codeOf(int c) {
    return CardCode(kCardString + std::ptrdiff_t{2} * c, 2);
}

// The points of every three different cards, by their numbers.
struct PointsTable {
    std::array<std::int8_t, std::size_t{kCards} * kCards * kCards> points{};
    PointsTable() {
        for (int a = 0; a < kCards; ++a)
            for (int b = 0; b < kCards; ++b)
                for (int c = 0; c < kCards; ++c)
                    if (a != b && a != c && b != c)
                        points[(a * kCards + b) * kCards + c] =
                            static_cast<std::int8_t>(handPoints(codeOf(a), codeOf(b), codeOf(c)));
    }
    int operator()(int a, int b, int c) const { return points[(a * kCards + b) * kCards + c]; }
};

const PointsTable& pointsOf() {
    static const PointsTable table;
    return table;
}

// The user's points and the 18 cards he cannot see, or false for codes that are not three
// different cards.
bool unseenCards(const std::array<CardCode, 3>& userCards, int& userPoints,
                 std::vector<int>& unseen) {
    std::array<bool, kCards> seen{};
    std::array<int, 3> user{};
    for (int k = 0; k < 3; ++k) {
        int found = -1;
        for (int c = 0; c < kCards; ++c)
            if (codeOf(c) == userCards[k]) found = c;
        if (found < 0 || seen[found]) return false;
        seen[found] = true;
        user[k] = found;
    }
    userPoints = pointsOf()(user[0], user[1], user[2]);
    unseen.clear();
    for (int c = 0; c < kCards; ++c)
        if (!seen[c]) unseen.push_back(c);
    return true;
}

// Every three of `cards` not in `used`, as (a, b, c) with a < b < c in the list's order;
// `first` is the lowest list index a hand may start at.
template <class Visit>
void forEachHand(const std::vector<int>& cards, std::uint32_t used, std::size_t first,
                 Visit&& visit) {
    const std::size_t n = cards.size();
    for (std::size_t i = first; i < n; ++i) {
        if (used & (1u << i)) continue;
        for (std::size_t j = i + 1; j < n; ++j) {
            if (used & (1u << j)) continue;
            for (std::size_t k = j + 1; k < n; ++k) {
                if (used & (1u << k)) continue;
                visit(i, j, k, used | (1u << i) | (1u << j) | (1u << k));
            }
        }
    }
}

// The mean share over the opponents' hands dealt from `unseen`. Opponents are alike, so with
// `ordered` false each set of hands is counted once, the lowest card's hand first.
double enumerate(int userPoints, const std::vector<int>& unseen, int opponents) {
    const PointsTable& pts = pointsOf();
    double total = 0;
    long long deals = 0;
    std::array<int, 3> held{};
    auto points = [&](std::size_t i, std::size_t j, std::size_t k) {
        return pts(unseen[i], unseen[j], unseen[k]);
    };
    forEachHand(unseen, 0, 0, [&](std::size_t i, std::size_t j, std::size_t k, std::uint32_t u1) {
        held[0] = points(i, j, k);
        if (opponents == 1) {
            total += userShare(userPoints, held, 1);
            ++deals;
            return;
        }
        // The second hand starts after the first's lowest card: each pair once.
        forEachHand(
            unseen, u1, i + 1, [&](std::size_t a, std::size_t b, std::size_t c, std::uint32_t u2) {
                held[1] = points(a, b, c);
                if (opponents == 2) {
                    total += userShare(userPoints, held, 2);
                    ++deals;
                    return;
                }
                forEachHand(unseen, u2, a + 1,
                            [&](std::size_t x, std::size_t y, std::size_t z, std::uint32_t) {
                                held[2] = points(x, y, z);
                                total += userShare(userPoints, held, 3);
                                ++deals;
                            });
            });
    });
    return deals ? total / static_cast<double>(deals) : 0.0;
}

// A small generator of its own (SplitMix64): the sample never touches the game's generator.
struct SampleSequence {
    std::uint64_t state = 0x5452494d4241ull;  // a fixed start: the same sample every time
    std::uint64_t next() {
        std::uint64_t z = (state += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }
    // A whole number in 0..n-1.
    std::size_t below(std::size_t n) { return static_cast<std::size_t>(next() % n); }
};

}  // namespace

double userShare(int user, const std::array<int, 3>& opponents, int count) {
    int tied = 1;
    for (int i = 0; i < count; ++i) {
        if (opponents[i] > user) return 0.0;
        if (opponents[i] == user) ++tied;
    }
    return 1.0 / tied;
}

double userChanceExact(const std::array<CardCode, 3>& userCards, int opponents) {
    int userPoints = 0;
    std::vector<int> unseen;
    if (!unseenCards(userCards, userPoints, unseen)) return 0.0;
    if (opponents <= 0) return 1.0;
    return enumerate(userPoints, unseen, std::min(opponents, 3));
}

double userChanceSampled(const std::array<CardCode, 3>& userCards, int opponents, int samples) {
    int userPoints = 0;
    std::vector<int> unseen;
    if (!unseenCards(userCards, userPoints, unseen)) return 0.0;
    if (opponents <= 0) return 1.0;
    opponents = std::min(opponents, 3);
    const PointsTable& pts = pointsOf();
    SampleSequence sequence;
    std::vector<int> cards = unseen;
    const std::size_t dealt = 3 * static_cast<std::size_t>(opponents);
    double total = 0;
    std::array<int, 3> held{};
    for (int s = 0; s < samples; ++s) {
        // The first `dealt` places of a fresh shuffle of the unseen cards.
        for (std::size_t i = 0; i < dealt; ++i)
            std::swap(cards[i], cards[i + sequence.below(cards.size() - i)]);
        for (std::size_t o = 0; o < dealt / 3; ++o)
            held[o] = pts(cards[3 * o], cards[3 * o + 1], cards[3 * o + 2]);
        total += userShare(userPoints, held, opponents);
    }
    return samples > 0 ? total / samples : 0.0;
}

double userChance(const std::array<CardCode, 3>& userCards, int opponents) {
    if (opponents >= 3) return userChanceSampled(userCards, opponents, kChanceSamples);
    return userChanceExact(userCards, opponents);
}

}  // namespace trimba
