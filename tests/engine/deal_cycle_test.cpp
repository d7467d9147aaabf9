// SPDX-License-Identifier: GPL-3.0-or-later
// One deal from start-up to the betting: the deal preparation, the end-of-game check, the
// twelve card flights, the deal step, and a new game in the middle of it all.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "hands/hand_points.h"
#include "support/test_table.h"

namespace trimba {
namespace {

using testing::TestTable;

struct Target {
    Seat seat;
    int k, left, top;
};

// Where every card lies once dealt.
const Target kTargets[] = {
    {1, 1, 840, 3360},   {1, 2, 2040, 3360}, {1, 3, 3240, 3360}, {2, 1, 4320, 720},
    {2, 2, 5520, 720},   {2, 3, 6720, 720},  {3, 1, 7800, 3360}, {3, 2, 9000, 3360},
    {3, 3, 10200, 3360}, {0, 1, 4320, 6000}, {0, 2, 5520, 6000}, {0, 3, 6720, 6000},
};

// Counts exact matches only.
int countOf(const std::vector<std::string>& v, const std::string& s) {
    return static_cast<int>(std::count(v.begin(), v.end(), s));
}

// A table on the virtual clock with the steps of a deal at hand.
struct DealTable {
    // The order of these three members matters: g is bound through t and s through g, and members
    // are initialised in the order they are declared. The 7 is the seed that the pinned deal below
    // depends on.
    TestTable t{7};
    Game& g = t.game();
    Scheduler& s = g.scheduler();

    void start() { t.start(); }
    bool runDeal() { return t.runUntilDealt(); }
    // The positions of one card after each of its moves, from the deal at speed `speed`.
    std::vector<std::pair<int, int>> flightPath(int speed, Seat seat, int k) {
        start();
        // The speed is set after the start and before the first card moves, so it holds for every
        // flight that is watched.
        g.xx = speed;
        const Control* c = &g.card(seat, k);
        std::vector<std::pair<int, int>> path;
        bool flying = false;
        // The result of the wait is dropped. If the flight never comes within 20 s of virtual
        // time, the path is short or empty, and the caller's check of its length reports that.
        t.runUntil(
            [&] {
                // Latched, because before its turn the card is not the one in flight either;
                // without the flag the wait would end at once.
                if (g.flight().card == c) flying = true;
                // At most one position is added per call, so the path is complete only if this
                // condition is checked after every single move.
                if (flying && g.flight().moves > static_cast<int>(path.size()))
                    path.emplace_back(c->left, c->top);
                return flying && g.flight().card != c;
            },
            20000);
        return path;
    }
    // The deal step alone, on the table's state as the test leaves it.
    void deal() {
        // No card flies here: the step is requested directly and one millisecond is enough for it
        // to run. Tests that use this check hands, money and scores, not the dealt positions.
        s.request(g.Timer1);
        t.run(1);
    }
    void expectDealt(Seat seat) {
        for (const Target& p : kTargets) {
            if (p.seat != seat) continue;
            const Control& c = g.card(seat, p.k);
            EXPECT_EQ(std::make_pair(c.left, c.top), std::make_pair(p.left, p.top))
                << "seat " << seat << " card " << p.k;
            // The opponents' cards show the back; the user's own cards their faces.
            EXPECT_EQ(c.picture, seat == 0 ? g.handCards[0][p.k] : g.com2[0].picture);
        }
    }
    // Every odd position of the code string once in deck(1..21), twelve different codes dealt.
    void expectWholeDeck() {
        // Slot 0 is left out, as the deck counts from 1. Each entry is the 1-based start of a
        // two-character code, so 21 cards take the positions 1, 3, 5 up to 41. Comparing the
        // sorted entries with that list catches a lost card as well as a doubled one.
        std::vector<int> positions(g.deck.begin() + 1, g.deck.end());
        std::sort(positions.begin(), positions.end());
        std::vector<int> odd;
        for (int p = 1; p <= 41; p += 2)
            odd.push_back(p);
        EXPECT_EQ(positions, odd);
        std::set<std::string> dealt;
        for (Seat seat = 0; seat < kSeats; ++seat)
            for (int k = 1; k <= 3; ++k) {
                EXPECT_TRUE(isCardCode(g.handCards[seat][k])) << g.handCards[seat][k];
                dealt.insert(g.handCards[seat][k]);
            }
        EXPECT_EQ(dealt.size(), 12u);
    }
};

TEST(DealCycle, StartUpDealsTheFirstDealByItself) {
    DealTable d;
    auto& t = d.t;
    Game& g = d.g;
    Scheduler& s = d.s;
    (void)s;
    d.start();
    ASSERT_FALSE(t.platform().sounds.empty());
    EXPECT_EQ(t.platform().sounds.front(), "3.dll");
    EXPECT_EQ(t.platform().windows.front(), "frmSplash");
    ASSERT_TRUE(d.runDeal());

    // Twelve flights of 321 moves in all at the default speed: about 1.6 s.
    EXPECT_GE(t.clock().steadyMs(), 1600);
    EXPECT_LT(t.clock().steadyMs(), 1700);
    EXPECT_EQ(countOf(t.platform().sounds, "1.dll"), 12);
    for (Seat seat = 1; seat < kSeats; ++seat)
        d.expectDealt(seat);
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(g.pc1[k].picture, g.handCards[0][k]);
    EXPECT_EQ(std::make_pair(g.X, g.Y), std::make_pair(10200, 720));
    d.expectWholeDeck();
    // Four antes of 10, one from each seat, make the 40 in the bank.
    EXPECT_EQ(g.bank, 40);
    for (Seat seat = 0; seat < kSeats; ++seat)
        EXPECT_EQ(g.money(seat), 490);
    EXPECT_EQ(g.kolvo, 4);
    EXPECT_EQ(g.stav, 10);
    EXPECT_EQ(g.xod1, 0);
    EXPECT_TRUE(s.enabled(g.Timer28));
    EXPECT_FALSE(g.lastingStepUnderWay());
}

TEST(DealCycle, CardsFlyByTheSpeedAndStopExactlyAtTheirPlaces) {
    struct Case {
        int speed;
        Seat seat;
        int k;
        std::size_t moves;  // how many moves the flight takes
        std::size_t after;  // a move to look at
        int left, top;      // where the card is after it
    };
    // Each axis moves by the speed on its own and stops at its target. For seat 1, card 1 at 700,
    // the top goes from 720 to 2820 in three moves and is held at 3360 on the fourth, while the
    // left needs 14 moves for its 9360. The last two rows show that a speed of zero or below flies
    // at 200: 9360 / 200 takes 47 moves, and after 46 the card is at 10200 - 9200 = 1000.
    const Case cases[] = {
        {700, 2, 1, 9, 8, 4600, 720},   {700, 2, 1, 9, 9, 4320, 720},
        {700, 1, 1, 14, 3, 8100, 2820}, {700, 1, 1, 14, 4, 7400, 3360},
        {700, 1, 1, 14, 14, 840, 3360}, {75, 0, 1, 79, 71, 4875, 6000},
        {75, 0, 1, 79, 79, 4320, 6000}, {700, 3, 3, 4, 2, 10200, 2120},
        {0, 1, 1, 47, 46, 1000, 3360},  {-30, 2, 3, 18, 18, 6720, 720},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("speed " + std::to_string(c.speed) + " seat " + std::to_string(c.seat) +
                     " card " + std::to_string(c.k));
        DealTable fresh;
        const auto path = fresh.flightPath(c.speed, c.seat, c.k);
        // Stops the test on a wrong length, since a shorter path would be indexed past its end
        // below.
        ASSERT_EQ(path.size(), c.moves);
        EXPECT_EQ(path[c.after - 1], std::make_pair(c.left, c.top));
    }
}

TEST(DealCycle, AnOpponentWithoutTheAnteGetsNoCards) {
    DealTable d;
    auto& t = d.t;
    Game& g = d.g;
    Scheduler& s = d.s;
    (void)s;
    d.start();
    // Less than the ante of 10, so seat 2 is passed over: nine card sounds instead of twelve, and
    // a bank of 30.
    g.denc2 = 5;
    ASSERT_TRUE(d.runDeal());
    EXPECT_EQ(countOf(t.platform().sounds, "1.dll"), 9);
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(std::make_pair(g.com2[k].left, g.com2[k].top), std::make_pair(10200, 720));
    d.expectDealt(1);
    d.expectDealt(3);
    d.expectDealt(0);
    // The remaining 5 is gone after the full cycle, whereas the deal step alone leaves a short
    // seat's money as it is (9 stays 9 in the test below). The zeroing therefore belongs to a step
    // before the deal.
    EXPECT_EQ(g.denc2, 0);
    EXPECT_EQ(g.score[2], -2);
    EXPECT_EQ(g.kolvo, 3);
    EXPECT_EQ(g.bank, 30);
    EXPECT_TRUE(s.enabled(g.Timer28));  // off while the seat was skipped, on at the end
}

TEST(DealStep, AntesAndSeatsOutOfMoney) {
    struct Case {
        std::array<Money, 4> before;  // seats 0..3
        std::array<Money, 4> after;
        Money bank;
        int kolvo;
        Seat out;  // a seat scored out of the deal, 0 none
    };
    // Exactly 10 still pays the ante and leaves 0; 9 puts an opponent out and lowers kolvo. The
    // user is treated differently: with 5 he pays nothing and the bank gets only 30, but he still
    // counts in kolvo and his hand is scored.
    const Case cases[] = {
        {{500, 500, 500, 500}, {490, 490, 490, 490}, 40, 4, 0},
        {{500, 10, 500, 500}, {490, 0, 490, 490}, 40, 4, 0},
        {{500, 500, 500, 9}, {490, 490, 490, 9}, 30, 3, 3},
        {{500, 500, 0, 500}, {490, 490, 0, 490}, 30, 3, 2},
        {{5, 500, 500, 500}, {5, 490, 490, 490}, 30, 4, 0},
        {{10, 500, 500, 500}, {0, 490, 490, 490}, 40, 4, 0},
    };
    for (const Case& c : cases) {
        DealTable fresh;
        Game& game = fresh.g;
        for (Seat seat = 0; seat < kSeats; ++seat)
            game.money(seat) = c.before[seat];
        game.kolvo = 4;
        // A leftover that must not show up in the result: the step starts the bank afresh, so 40
        // is expected and not 117.
        game.bank = 77;
        fresh.deal();
        for (Seat seat = 0; seat < kSeats; ++seat) {
            EXPECT_EQ(game.money(seat), c.after[seat]) << "seat " << seat;
            // The check for seat 0 is needed because an `out` of 0 means that nobody is out;
            // without it the user would be expected to carry an out marker in those rows.
            if (seat == c.out && seat != 0) {
                EXPECT_EQ(game.score[seat], -seat);
                for (int k = 1; k <= 3; ++k)
                    EXPECT_EQ(std::make_pair(game.card(seat, k).left, game.card(seat, k).top),
                              std::make_pair(10200, 720));
            } else {
                const auto& h = game.handCards[seat];
                EXPECT_EQ(game.score[seat], handPoints(h[1], h[2], h[3])) << "seat " << seat;
            }
        }
        EXPECT_EQ(game.bank, c.bank);
        EXPECT_EQ(game.kolvo, c.kolvo);
    }
}

TEST(DealStep, EveryDealIsAShuffledWholeDeck) {
    DealTable d;
    Game& g = d.g;
    for (int n = 0; n < 200; ++n) {
        // Every deal takes 10 from each seat, so without the refill 500 would be used up after 50
        // deals, and the bank would no longer be 40.
        for (Seat seat = 0; seat < kSeats; ++seat)
            g.money(seat) = 500;
        d.deal();
        d.expectWholeDeck();
        for (int k = 1; k <= 3; ++k)
            ASSERT_EQ(g.pc1[k].picture, g.handCards[0][k]);
        ASSERT_EQ(g.bank, 40);
    }
}

TEST(DealStep, APinnedSeedGivesAPinnedDeal) {
    DealTable d;
    d.deal();
    // Seats take their cards in threes from the front of the deck, the user first: 37 in slot 1 is
    // his "cj", and 17 in slot 4 is the first card of seat 1, "bq". A change in how the shuffle
    // draws its random numbers changes both tables.
    const std::vector<int> deck = {37, 3,  5,  17, 7,  23, 31, 19, 11, 29, 25,
                                   21, 35, 39, 15, 33, 27, 41, 13, 1,  9};
    const std::array<std::array<const char*, 3>, kSeats> hands = {
        {{"cj", "k0", "kj"}, {"bq", "kq", "pa"}, {"pk", "bk", "ba"}, {"pq", "p0", "hh"}}};
    EXPECT_EQ(std::vector<int>(d.g.deck.begin() + 1, d.g.deck.end()), deck);
    for (Seat seat = 0; seat < kSeats; ++seat)
        for (int k = 1; k <= 3; ++k)
            EXPECT_EQ(d.g.handCards[seat][k], hands[seat][k - 1]) << seat << " " << k;
}

TEST(DealStep, AForcedDealGivesItsCodesAndKeepsTheRestOfTheDeck) {
    DealTable d;
    Game& g = d.g;
    const std::array<CardCode, 12> codes = {"hh", "ka", "kk", "c0", "cj", "cq",
                                            "ba", "pa", "ca", "b0", "p0", "k0"};
    g.forceNextDeal(codes);
    d.deal();
    // Code i goes to seat i / 3 as card i % 3 + 1, so code 4, "cj", is the second card of seat 1.
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(g.handCards[i / 3][i % 3 + 1], codes[i]);
    EXPECT_EQ(g.score, (std::array<int, kSeats>{32, 30, 33, 30}));
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(g.pc1[k].picture, codes[k - 1]);
    d.expectWholeDeck();
    // The forced codes are also written into the deck as positions, so reading the code string
    // back at those positions must give the same cards.
    for (int i = 1; i <= 12; ++i)
        EXPECT_EQ(g.CardString.substr(g.deck[i] - 1, 2), codes[i - 1]);
    // The nine cards that were not dealt follow in ascending order of position, unshuffled.
    EXPECT_TRUE(std::is_sorted(g.deck.begin() + 13, g.deck.end()));

    d.deal();  // the set-up holds for one deal only
    std::vector<CardCode> next;
    for (int i = 0; i < 12; ++i)
        next.push_back(g.handCards[i / 3][i % 3 + 1]);
    // The fixed seed makes this comparison repeatable; it does not depend on the luck of a run.
    EXPECT_NE(next, std::vector<CardCode>(codes.begin(), codes.end()));
}

}  // namespace
}  // namespace trimba
