// SPDX-License-Identifier: GPL-3.0-or-later
#include "hands/hand_points.h"

#include <array>

#include "table/game.h"

// The rule table of the hand points and the four scoring procedures of the table.

namespace trimba {

namespace {

constexpr char kAce = 'a';
constexpr char kJoker = 'h';

// A hand as its three suit and rank letters.
struct Hand {
    std::array<char, 3> suit{};
    std::array<char, 3> rank{};

    bool ace(int i) const { return rank[i] == kAce; }
    bool joker(int i) const { return rank[i] == kJoker && suit[i] == kJoker; }
    int aces() const { return ace(0) + ace(1) + ace(2); }
    int jokerAt() const {
        for (int i = 0; i < 3; ++i)
            if (joker(i)) return i;
        return -1;
    }
    bool holdsJoker() const { return jokerAt() >= 0; }
    // The two cards beside the Joker (only for a hand that holds it).
    std::array<int, 2> others() const {
        const int j = jokerAt();
        return {j == 0 ? 1 : 0, j == 2 ? 1 : 2};
    }
};

// The three pairs of cards of a hand.
constexpr std::array<std::array<int, 2>, 3> kPairs = {{{0, 1}, {0, 2}, {1, 2}}};

bool sameSuit(const Hand& h, int a, int b) {
    return h.suit[a] == h.suit[b];
}
bool sameRank(const Hand& h, int a, int b) {
    return h.rank[a] == h.rank[b];
}

// Some pair of one suit whose count of aces is `aces`.
bool suitedPair(const Hand& h, int aces) {
    for (const auto& [a, b] : kPairs)
        if (sameSuit(h, a, b) && h.ace(a) + h.ace(b) == aces) return true;
    return false;
}

int pairsOfRank(const Hand& h) {
    int n = 0;
    for (const auto& [a, b] : kPairs)
        n += sameRank(h, a, b);
    return n;
}

bool threeSuited(const Hand& h) {
    return sameSuit(h, 0, 1) && sameSuit(h, 1, 2);
}

// The Joker's two other cards share a suit (or a rank) and hold `aces` aces.
bool jokerWithSuited(const Hand& h, int aces) {
    if (!h.holdsJoker()) return false;
    const auto [a, b] = h.others();
    return sameSuit(h, a, b) && h.ace(a) + h.ace(b) == aces;
}

bool jokerWithNonAce(const Hand& h) {
    if (!h.holdsJoker()) return false;
    const auto [a, b] = h.others();
    return !h.ace(a) || !h.ace(b);
}

struct Rule {
    int points;
    bool (*matches)(const Hand&);
};

// Each rule that a hand matches gives it its points; the rules stand lowest first, so the
// hand is worth the points of the last rule it matches. A hand with a pair of non-aces and
// an ace is worth 11 like any other hand with an ace.
constexpr std::array<Rule, 16> kRules = {{
    {10, [](const Hand& h) { return pairsOfRank(h) == 0 && h.aces() == 0; }},
    {10, [](const Hand& h) { return pairsOfRank(h) == 1 && h.aces() < 2; }},
    {11, [](const Hand& h) { return h.aces() > 0; }},
    {20, [](const Hand& h) { return suitedPair(h, 0); }},
    {21, [](const Hand& h) { return suitedPair(h, 1); }},
    {21, [](const Hand& h) { return jokerWithNonAce(h); }},
    {22, [](const Hand& h) { return h.holdsJoker() && h.aces() > 0; }},
    {22, [](const Hand& h) { return h.aces() >= 2; }},
    {30, [](const Hand& h) { return pairsOfRank(h) == 3 && h.aces() == 0; }},
    {30, [](const Hand& h) { return threeSuited(h) && h.aces() == 0; }},
    {31, [](const Hand& h) { return threeSuited(h) && h.aces() == 1; }},
    {31, [](const Hand& h) { return jokerWithSuited(h, 0); }},
    {31,
     [](const Hand& h) {
         if (!h.holdsJoker()) return false;
         const auto [a, b] = h.others();
         return sameRank(h, a, b) && !h.ace(a);
     }},
    {32, [](const Hand& h) { return jokerWithSuited(h, 1); }},
    {33, [](const Hand& h) { return h.holdsJoker() && h.aces() == 2; }},
    {33, [](const Hand& h) { return h.aces() == 3; }},
}};

char letter(const CardCode& code, std::size_t at) {
    return code.size() > at ? code[at] : '\0';
}

}  // namespace

int handPoints(const CardCode& first, const CardCode& second, const CardCode& third) {
    Hand h;
    const std::array<const CardCode*, 3> codes = {&first, &second, &third};
    for (int i = 0; i < 3; ++i) {
        h.suit[i] = letter(*codes[i], 0);
        h.rank[i] = letter(*codes[i], 1);
    }
    int points = 0;
    for (const Rule& rule : kRules)
        if (rule.matches(h)) points = rule.points;
    return points;
}

namespace {

// The points of a seat's hand from its split letters.
int seatPoints(const Game& g, Seat seat) {
    auto code = [&g, seat](const std::array<char, kSeats>& suit,
                           const std::array<char, kSeats>& rank) {
        return CardCode{suit[seat], rank[seat]};
    };
    return handPoints(code(g.suit1, g.rank1), code(g.suit2, g.rank2), code(g.suit3, g.rank3));
}

}  // namespace

void Game::scoreSeat(Seat seat) {
    if (seat != 0 && money(seat) < 10) {
        leaveDeal(seat);
        return;
    }
    score[seat] = seatPoints(*this, seat);
}

void Game::leaveDeal(Seat seat) {
    score[seat] = outOfDealMark(seat);
    --kolvo;
    for (int k = 1; k <= 3; ++k) {
        card(seat, k).left = kDealOrigin.left;
        card(seat, k).top = kDealOrigin.top;
    }
}

void Game::Timer21() {
    scoreSeat(1);
}
void Game::Timer22() {
    scoreSeat(2);
}
void Game::Timer23() {
    scoreSeat(3);
}
void Game::Timer24() {
    scoreSeat(0);
}

}  // namespace trimba
