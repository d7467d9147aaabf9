// SPDX-License-Identifier: GPL-3.0-or-later
#include "additions/points_text.h"

#include <map>

#include "hands/hand_points.h"
#include "table/game.h"

namespace trimba {

// Turns a hand's points into words and supplies the figures for a table of hand kinds.
// russianPlural picks a noun form from the last digits of a number; pointsText puts that form
// after the number, and its version with a Game does so only when the game's language is Russian.
// handKinds and handsWorth each build a static table at the first call and answer from it
// afterwards.
const char* russianPlural(long long n, const char* one, const char* few, const char* many) {
    const long long last2 = (n < 0 ? -n : n) % 100;
    const long long last = last2 % 10;
    // Must come before the tests of the last digit: 112 has last2 = 12 and takes `many`, though
    // its last digit 2 alone would give `few`.
    if (last2 >= 11 && last2 <= 14) return many;
    if (last == 1) return one;
    if (last >= 2 && last <= 4) return few;
    return many;
}

std::string pointsText(int points) {
    return std::to_string(points) + " " + russianPlural(points, "очко", "очка", "очков");
}

std::string pointsText(int points, const Game& game) {
    if (game.language() == Language::Russian) return pointsText(points);
    // Every hand is worth ten points or more: English needs one plural form.
    return withArguments(game.text(TRIMBA_TEXT("Additions", "%1 очков")), {std::to_string(points)});
}

// Kinds may share a value: 31 stands in three rows, so handsWorth(31) counts the hands of all
// three together.
const std::vector<HandKind>& handKinds() {
    static const std::vector<HandKind> kinds = {
        {10,
         TRIMBA_TEXT("Additions", "Три разные масти без пары, туза и джокера"),
         {"b0", "pk", "cj"}},
        {10,
         TRIMBA_TEXT("Additions", "Пара не тузов, три разные масти, без туза и джокера"),
         {"pj", "cj", "bq"}},
        {11,
         TRIMBA_TEXT("Additions", "Три разные масти, один туз, без джокера"),
         {"ba", "kj", "c0"}},
        {20, TRIMBA_TEXT("Additions", "Две карты одной масти без туза"), {"pq", "p0", "ck"}},
        {21,
         TRIMBA_TEXT("Additions", "Две карты одной масти, одна из них туз"),
         {"ca", "cj", "k0"}},
        {21, TRIMBA_TEXT("Additions", "Джокер и карты не тузы разных мастей"), {"hh", "b0", "pq"}},
        {22, TRIMBA_TEXT("Additions", "Два туза"), {"pa", "ca", "bj"}},
        {22, TRIMBA_TEXT("Additions", "Джокер и туз"), {"hh", "ba", "kq"}},
        {30, TRIMBA_TEXT("Additions", "Три карты одного достоинства, не тузы"), {"kj", "bj", "pj"}},
        {30, TRIMBA_TEXT("Additions", "Три карты одной масти без туза"), {"bk", "bq", "b0"}},
        {31, TRIMBA_TEXT("Additions", "Три карты одной масти с тузом"), {"pa", "pj", "pk"}},
        {31,
         TRIMBA_TEXT("Additions", "Джокер и две карты одной масти без туза"),
         {"hh", "cq", "c0"}},
        {31, TRIMBA_TEXT("Additions", "Джокер и пара не тузов"), {"hh", "k0", "p0"}},
        {32,
         TRIMBA_TEXT("Additions", "Джокер и две карты одной масти, одна из них туз"),
         {"hh", "ba", "b0"}},
        {33, TRIMBA_TEXT("Additions", "Три туза"), {"ka", "pa", "ba"}},
        {33, TRIMBA_TEXT("Additions", "Джокер и два туза"), {"hh", "ka", "ca"}},
    };
    return kinds;
}

int handsWorth(int points) {
    static const std::map<int, int> counts = [] {
        std::map<int, int> c;
        // The odd positions 1 to 41 are the starts of 21 two-character card codes. With a < b < d
        // each set of three cards is taken once: 21 * 20 * 19 / 6 = 1330.
        for (int a = 1; a <= 41; a += 2)
            for (int b = a + 2; b <= 41; b += 2)
                for (int d = b + 2; d <= 41; d += 2) {
                    // Positions count from 1: p = 41 reads the characters at offsets 40 and 41.
                    auto code = [](int p) { return std::string(kCardString + p - 1, 2); };
                    ++c[handPoints(code(a), code(b), code(d))];
                }
        return c;
    }();
    auto it = counts.find(points);
    // Points that no hand reaches have no entry and give 0.
    return it == counts.end() ? 0 : it->second;
}

}  // namespace trimba
