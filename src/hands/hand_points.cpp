// SPDX-License-Identifier: GPL-3.0-or-later
#include "hands/hand_points.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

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

namespace {

// The points by the rules, read one after the other.
int pointsByRules(const Hand& h) {
    int points = 0;
    for (const Rule& rule : kRules)
        if (rule.matches(h)) points = rule.points;
    return points;
}

// A letter's place among the suits k, b, p, c or the ranks a, 0, j, q, k; -1 for any other.
// Looked up in a table: the letters of a deal are any of them, so a search would have to guess.
struct LetterPlaces {
    std::array<int, 256> suit{};
    std::array<int, 256> rank{};
    constexpr LetterPlaces() {
        suit.fill(-1);
        rank.fill(-1);
        constexpr char kSuits[] = {'k', 'b', 'p', 'c'};
        constexpr char kRanks[] = {'a', '0', 'j', 'q', 'k'};
        for (int s = 0; s < 4; ++s)
            suit[static_cast<unsigned char>(kSuits[s])] = s;
        for (int r = 0; r < 5; ++r)
            rank[static_cast<unsigned char>(kRanks[r])] = r;
    }
};
constexpr LetterPlaces kLetterPlaces;

// The place of a deck card among the 21 (the four suits' ace, ten, jack, queen and king, then
// the Joker), or -1 for letters that are no card of the deck.
int cardIndex(char suit, char rank) {
    if (suit == kJoker) return rank == kJoker ? 20 : -1;
    const int s = kLetterPlaces.suit[static_cast<unsigned char>(suit)];
    const int r = kLetterPlaces.rank[static_cast<unsigned char>(rank)];
    return s >= 0 && r >= 0 ? s * 5 + r : -1;
}

// The rules' points of any three deck cards, each set of three worked out the first time it
// is asked for and stored under its six orders: the rules look at the three cards as a set,
// never at their order. A deal scores four hands, and a game asks for a few hundred of the
// 1 771 sets; working out all of them in the first deal was a fifth of its work. The
// simulations of several threads share the table: each place holds its points or
// kNotWorkedOut, and threads that work out one set at once write the same points.
class PointsTable {
  public:
    PointsTable() {
        for (auto& points : m_points)
            points.store(kNotWorkedOut, std::memory_order_relaxed);
    }
    int operator()(int a, int b, int c) {
        const std::uint8_t known = m_points[place(a, b, c)].load(std::memory_order_relaxed);
        if (known != kNotWorkedOut) return known;
        static constexpr char kLetters[21][2] = {
            {'k', 'a'}, {'k', '0'}, {'k', 'j'}, {'k', 'q'}, {'k', 'k'}, {'b', 'a'}, {'b', '0'},
            {'b', 'j'}, {'b', 'q'}, {'b', 'k'}, {'p', 'a'}, {'p', '0'}, {'p', 'j'}, {'p', 'q'},
            {'p', 'k'}, {'c', 'a'}, {'c', '0'}, {'c', 'j'}, {'c', 'q'}, {'c', 'k'}, {'h', 'h'}};
        Hand h;
        h.suit = {kLetters[a][0], kLetters[b][0], kLetters[c][0]};
        h.rank = {kLetters[a][1], kLetters[b][1], kLetters[c][1]};
        const auto points = static_cast<std::uint8_t>(pointsByRules(h));
        for (const auto& [x, y, z] :
             {std::array{a, b, c}, std::array{a, c, b}, std::array{b, a, c}, std::array{b, c, a},
              std::array{c, a, b}, std::array{c, b, a}})
            m_points[place(x, y, z)].store(points, std::memory_order_relaxed);
        return points;
    }

  private:
    static constexpr std::uint8_t kNotWorkedOut = 0xff;  // the rules give at most 33 points
    static std::size_t place(int a, int b, int c) {
        const auto at = [](int card) { return static_cast<std::size_t>(card); };
        return (at(a) * 21 + at(b)) * 21 + at(c);
    }
    std::array<std::atomic<std::uint8_t>, std::size_t{21} * 21 * 21> m_points;
};

int pointsOf(const Hand& h) {
    static PointsTable table;
    const int a = cardIndex(h.suit[0], h.rank[0]);
    const int b = cardIndex(h.suit[1], h.rank[1]);
    const int c = cardIndex(h.suit[2], h.rank[2]);
    if (a < 0 || b < 0 || c < 0) return pointsByRules(h);
    return table(a, b, c);
}

}  // namespace

int handPoints(const CardCode& first, const CardCode& second, const CardCode& third) {
    Hand h;
    const std::array<const CardCode*, 3> codes = {&first, &second, &third};
    for (int i = 0; i < 3; ++i) {
        h.suit[i] = letter(*codes[i], 0);
        h.rank[i] = letter(*codes[i], 1);
    }
    return pointsOf(h);
}

namespace {

// The points of a seat's hand from its split letters.
int seatPoints(const Game& g, Seat seat) {
    Hand h;
    h.suit = {g.suit1[seat], g.suit2[seat], g.suit3[seat]};
    h.rank = {g.rank1[seat], g.rank2[seat], g.rank3[seat]};
    return pointsOf(h);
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
