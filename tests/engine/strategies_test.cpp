// SPDX-License-Identifier: GPL-3.0-or-later
// The opponents' two betting strategies: their decision tables at the edges of every band,
// seat count and lap, and the properties the opponent's turn relies on.

#include <gtest/gtest.h>

#include <string>

#include "opponents/strategies.h"

namespace trimba {
namespace {

// The points for which strategy2 must find a word. A value outside the list, such as 25, yields
// kNoWord and would break the sweep's range check.
constexpr int kHandPoints[] = {10, 11, 20, 21, 22, 30, 31, 32, 33};

// One row of the first decision table: the four arguments of strategy1, then the word and the
// stake it must return. `what` only labels a failure.
struct Strategy1Case {
    const char* what;
    Money money, stake;
    int seats, dum;
    int sl;
    Money stakeAfter;
};

TEST(Strategy1, ChoosesByMoneyBandSeatsAndDum) {
    // The band edges are strict. With a stake of 10, money 41 is above four stakes and 40 is not:
    // two seats with dum 6 open at 41 but call at 40. Likewise 21 is above two stakes and 20 is
    // not, where two seats with dum 1 change from calling to opening. Neighbouring dum values pin
    // each threshold from both sides, so a row should be changed together with its partner.
    const Strategy1Case cases[] = {
        {"above four stakes, three seats: dum 7 calls", 41, 10, 3, 7, kCall, 10},
        {"above four stakes, three seats: dum 8 raises by 10", 41, 10, 3, 8, kRaise10, 20},
        {"above four stakes, three seats: dum 10 raises by 10", 41, 10, 3, 10, kRaise10, 20},
        {"above four stakes, three seats: dum 11 raises by 20", 41, 10, 3, 11, kRaise20, 30},
        {"above four stakes, four seats: dum 12 raises by 20", 81, 20, 4, 12, kRaise20, 40},
        {"above four stakes, two seats: dum 3 calls", 41, 10, 2, 3, kCall, 10},
        {"above four stakes, two seats: dum 4 raises by 10", 45, 10, 2, 4, kRaise10, 20},
        {"above four stakes, two seats: dum 5 raises by 10", 45, 10, 2, 5, kRaise10, 20},
        {"above four stakes, two seats: dum 6 opens", 41, 10, 2, 6, kOpen, 10},
        {"exactly four stakes, two seats: dum 1 calls", 40, 10, 2, 1, kCall, 10},
        {"exactly four stakes, two seats: dum 6 calls", 40, 10, 2, 6, kCall, 10},
        {"exactly four stakes, two seats: dum 7 opens", 40, 10, 2, 7, kOpen, 10},
        {"exactly four stakes, three seats: dum 6 calls", 40, 10, 3, 6, kCall, 10},
        {"exactly four stakes, three seats: dum 7 raises by 10", 40, 10, 3, 7, kRaise10, 20},
        {"exactly four stakes, three seats: dum 12 raises by 10", 40, 10, 3, 12, kRaise10, 20},
        {"just above two stakes, two seats: dum 6 calls", 21, 10, 2, 6, kCall, 10},
        {"exactly two stakes, three seats: calls", 20, 10, 3, 12, kCall, 10},
        {"exactly two stakes, two seats: opens", 20, 10, 2, 1, kOpen, 10},
        {"less than the stake, four seats: calls all the same", 5, 10, 4, 1, kCall, 10},
        {"no money at all, three seats: calls", 0, 10, 3, 2, kCall, 10},
        {"less than the stake, two seats: opens", 5, 10, 2, 1, kOpen, 10},
        {"one seat left: counts as fewer than three", 500, 10, 1, 6, kOpen, 10},
        // Трус meets this strategy only with dum 1.
        {"Трус, rich, three seats", 500, 10, 3, 1, kCall, 10},
        {"Трус, above two stakes, two seats", 21, 10, 2, 1, kCall, 10},
        {"Трус, two stakes, two seats", 20, 10, 2, 1, kOpen, 10},
    };
    for (const Strategy1Case& c : cases) {
        SCOPED_TRACE(c.what);
        const WordChoice choice = strategy1(c.money, c.stake, c.seats, c.dum);
        EXPECT_EQ(choice.sl, c.sl);
        // A raise adds a fixed amount, not a multiple of the stake: kRaise20 turns 10 into 30 and
        // 20 into 40. For calling and opening the stake must come back unchanged.
        EXPECT_EQ(choice.stake, c.stakeAfter);
    }
}

// Adds the hand's points and the lap to the inputs of the first table. The four int arguments sit
// side by side, so a swapped pair would still compile and show up only as a wrong word.
struct Strategy2Case {
    const char* what;
    Money money, stake;
    int seats, points, lap, dum;
    int sl;
    Money stakeAfter;
};

TEST(Strategy2, ChoosesByBandSeatsPointsLapAndDum) {
    // Three bands, again with exact edges. With a stake of 10, money 31 is rich, 30 down to 10 is
    // middle and 9 is poor. In the middle band with two seats, better points delay opening by a
    // lap at a time: 11 points open from lap 3, 20 from lap 4, 21 from lap 5 and 30 from lap 6.
    // The last row holds the fallback: points that match no hand give kNoWord and leave the stake
    // alone.
    const Strategy2Case cases[] = {
        {"rich, four seats, 33, lap 1: dum 6 calls", 500, 10, 4, 33, 1, 6, kCall, 10},
        {"rich, four seats, 33, lap 1: dum 7 raises by 10", 500, 10, 4, 33, 1, 7, kRaise10, 20},
        {"rich, four seats, 33, lap 1: dum 10 raises by 20", 500, 10, 4, 33, 1, 10, kRaise20, 30},
        {"rich, four seats, 33, lap 5: dum 12 raises only by 10", 500, 10, 4, 33, 5, 12, kRaise10,
         20},
        {"rich, three seats, 11, lap 1: dum 8 folds", 500, 10, 3, 11, 1, 8, kFold, 10},
        {"rich, three seats, 11, lap 1: dum 9 calls", 500, 10, 3, 11, 1, 9, kCall, 10},
        {"rich, three seats, 11, lap 2: dum 9 folds", 500, 10, 3, 11, 2, 9, kFold, 10},
        {"rich, three seats, 20, lap 2: dum 7 calls", 500, 10, 3, 20, 2, 7, kCall, 10},
        {"rich, three seats, 20, lap 3: dum 7 folds", 500, 10, 3, 20, 3, 7, kFold, 10},
        {"rich, three seats, 21, lap 2: dum 5 calls", 500, 10, 3, 21, 2, 5, kCall, 10},
        {"rich, three seats, 21, lap 3: dum 8 folds", 500, 10, 3, 21, 3, 8, kFold, 10},
        {"rich, three seats, 22, lap 3: dum 8 folds", 500, 10, 3, 22, 3, 8, kFold, 10},
        {"rich, three seats, 22, lap 3: dum 10 raises by 10", 500, 10, 3, 22, 3, 10, kRaise10, 20},
        {"rich, three seats, 22, lap 4: dum 10 calls", 500, 10, 3, 22, 4, 10, kCall, 10},
        {"rich, three seats, 22, lap 4: dum 2 folds", 500, 10, 3, 22, 4, 2, kFold, 10},
        {"rich, three seats, 30, lap 4: dum 7 calls", 500, 10, 3, 30, 4, 7, kCall, 10},
        {"rich, three seats, 30, lap 4: dum 8 folds", 500, 10, 3, 30, 4, 8, kFold, 10},
        {"rich, three seats, 30, lap 4: dum 9 raises by 10", 500, 10, 3, 30, 4, 9, kRaise10, 20},
        {"rich, three seats, 31, lap 4: dum 11 raises by 20", 500, 10, 3, 31, 4, 11, kRaise20, 30},
        {"rich, three seats, 31, lap 5: dum 5 raises by 10", 500, 10, 3, 31, 5, 5, kRaise10, 20},
        {"rich, three seats, 31, lap 5: dum 4 calls", 500, 10, 3, 31, 5, 4, kCall, 10},
        {"rich, two seats, 10: opens at once", 500, 10, 2, 10, 1, 12, kOpen, 10},
        {"rich, two seats, 11, lap 1: dum 11 calls", 500, 10, 2, 11, 1, 11, kCall, 10},
        {"rich, two seats, 21, lap 3: dum 12 opens", 500, 10, 2, 21, 3, 12, kOpen, 10},
        {"rich, two seats, 22, lap 3: dum 4 calls", 500, 10, 2, 22, 3, 4, kCall, 10},
        {"rich, two seats, 22, lap 3: dum 5 opens", 500, 10, 2, 22, 3, 5, kOpen, 10},
        {"rich, two seats, 30, lap 3: dum 8 opens", 500, 10, 2, 30, 3, 8, kOpen, 10},
        {"rich, two seats, 30, lap 3: dum 9 raises by 10", 500, 10, 2, 30, 3, 9, kRaise10, 20},
        {"rich, two seats, 31, lap 1: dum 1 opens", 500, 10, 2, 31, 1, 1, kOpen, 10},
        {"rich, two seats, 31, lap 1: dum 2 calls", 500, 10, 2, 31, 1, 2, kCall, 10},
        {"rich, two seats, 31, lap 1: dum 7 calls", 500, 10, 2, 31, 1, 7, kCall, 10},
        {"rich, two seats, 31, lap 1: dum 8 raises by 10", 500, 10, 2, 31, 1, 8, kRaise10, 20},
        {"rich, two seats, 31, lap 1: dum 11 raises by 20", 500, 10, 2, 31, 1, 11, kRaise20, 30},
        {"rich, two seats, 32, lap 5: opens", 500, 10, 2, 32, 5, 1, kOpen, 10},
        {"just above three stakes is rich", 31, 10, 3, 22, 1, 10, kRaise10, 20},
        {"exactly three stakes is middle", 30, 10, 3, 22, 1, 10, kFold, 10},
        {"exactly three stakes, three seats, 20, lap 1: dum 9 calls", 30, 10, 3, 20, 1, 9, kCall,
         10},
        {"exactly three stakes, two seats, 30, lap 5: calls", 30, 10, 2, 30, 5, 1, kCall, 10},
        {"exactly three stakes, two seats, 30, lap 6: opens", 30, 10, 2, 30, 6, 1, kOpen, 10},
        {"exactly one stake is middle: calls", 10, 10, 3, 33, 1, 1, kCall, 10},
        {"exactly one stake, two seats, 10: opens", 10, 10, 2, 10, 1, 1, kOpen, 10},
        {"below one stake is poor: folds", 9, 10, 3, 33, 1, 1, kFold, 10},
        {"poor, 33 points, two seats: folds", 29, 30, 2, 33, 1, 12, kFold, 30},
        {"middle, two seats, 21: calls in lap 4", 25, 10, 2, 21, 4, 7, kCall, 10},
        {"middle, two seats, 21: opens in lap 5", 25, 10, 2, 21, 5, 7, kOpen, 10},
        {"middle, two seats, 11: calls in lap 2", 25, 10, 2, 11, 2, 1, kCall, 10},
        {"middle, two seats, 11: opens in lap 3", 25, 10, 2, 11, 3, 1, kOpen, 10},
        {"middle, two seats, 20: calls in lap 3", 25, 10, 2, 20, 3, 1, kCall, 10},
        {"middle, two seats, 20: opens in lap 4", 25, 10, 2, 20, 4, 1, kOpen, 10},
        {"middle, three seats, 32, lap 5: dum 3 calls", 25, 10, 3, 32, 5, 3, kCall, 10},
        {"middle, three seats, 32, lap 5: dum 4 folds", 25, 10, 3, 32, 5, 4, kFold, 10},
        {"middle, three seats, 31, lap 4: dum 10 folds", 25, 10, 3, 31, 4, 10, kFold, 10},
        {"middle, three seats, 31, lap 4: dum 9 calls", 25, 10, 3, 31, 4, 9, kCall, 10},
        {"points of no hand choose no word", 500, 10, 3, 25, 1, 1, kNoWord, 10},
    };
    for (const Strategy2Case& c : cases) {
        SCOPED_TRACE(c.what);
        const WordChoice choice = strategy2(c.money, c.stake, c.seats, c.points, c.lap, c.dum);
        EXPECT_EQ(choice.sl, c.sl);
        EXPECT_EQ(choice.stake, c.stakeAfter);
    }

    // Whole rows that do not depend on dum or on the lap.
    for (int lap = 1; lap <= 8; ++lap) {
        // Twelve dum values in each of eight laps, which goes beyond lap 6, the latest lap in the
        // table above.
        for (int dum = 1; dum <= 12; ++dum) {
            SCOPED_TRACE("lap " + std::to_string(lap) + ", dum " + std::to_string(dum));
            // Ten points are not worth a call even with 50 stakes in hand: with three seats the
            // word is to fold, with two seats to open.
            EXPECT_EQ(strategy2(500, 10, 3, 10, lap, dum).sl, kFold);
            EXPECT_EQ(strategy2(500, 10, 2, 10, lap, dum).sl, kOpen);
            // 29 against a stake of 30 is one short, so the poor band decides and 33 points do not
            // help.
            EXPECT_EQ(strategy2(29, 30, 4, 33, lap, dum).sl, kFold);
            // 50 against 20 is two and a half stakes, the middle band. The condition is needed
            // because 31 points can still call in lap 4, as the row with 25 against 10 and dum 9
            // shows.
            if (lap >= 5) {
                EXPECT_EQ(strategy2(50, 20, 3, 31, lap, dum).sl, kFold);
            }
        }
    }
}

// Every combination of money, stake, seats, points, lap and dum gets a word that the turn
// step can carry out: opening only with at most two seats, raises only for rich opponents.
TEST(Strategies, EveryCombinationGetsAWordTheTurnCanCarryOut) {
    // The stake that must follow from the word: 30 becomes 50 after kRaise20 and stays 30 after a
    // call, an opening or a fold.
    auto raised = [](const WordChoice& c, Money stake) {
        return stake + (c.sl == kRaise10 ? 10 : c.sl == kRaise20 ? 20 : 0);
    };
    // Money moves in steps of one from minus one stake to five stakes, so each band edge is met
    // exactly and from both sides. For a stake of 10 that is -10 to 50, with debts and empty
    // pockets included.
    for (Money stake : {10, 20, 30, 50}) {
        for (Money money = -stake; money <= 5 * stake; ++money) {
            for (int seats = 1; seats <= 4; ++seats) {
                for (int dum = 1; dum <= 12; ++dum) {
                    // A lambda, so that the text is built only when an assertion fails. The sweep
                    // makes over two million calls of strategy2, and composing a message for each
                    // would slow it badly.
                    auto where = [&] {
                        return "money " + std::to_string(money) + ", stake " +
                               std::to_string(stake) + ", seats " + std::to_string(seats) +
                               ", dum " + std::to_string(dum);
                    };
                    // Called outside the loops over points and laps, since this strategy takes
                    // neither.
                    const WordChoice one = strategy1(money, stake, seats, dum);
                    // The check goes by the numeric order of the word constants, so renumbering
                    // them changes what it lets through. Folding lies above kOpen and is therefore
                    // refused here: the first strategy never gives up a hand.
                    ASSERT_TRUE(one.sl >= kCall && one.sl <= kOpen) << where();
                    // One seat counts like two, so opening is allowed below three seats.
                    ASSERT_TRUE(one.sl != kOpen || seats < 3) << where();
                    // Compared with the stake passed in, so a word that does not raise may not
                    // touch it.
                    ASSERT_EQ(one.stake, raised(one, stake)) << where();

                    for (int points : kHandPoints) {
                        for (int lap = 1; lap <= 8; ++lap) {
                            auto at = [&] {
                                return where() + ", points " + std::to_string(points) + ", lap " +
                                       std::to_string(lap);
                            };
                            const WordChoice two = strategy2(money, stake, seats, points, lap, dum);
                            // The upper end is kFold here, because this strategy may also give up.
                            ASSERT_TRUE(two.sl >= kCall && two.sl <= kFold) << at();
                            ASSERT_TRUE(two.sl != kOpen || seats <= 2) << at();
                            const bool raise = two.sl == kRaise10 || two.sl == kRaise20;
                            // These checks are implications written as "not the case, or the rule
                            // holds". Raising needs more than three stakes: with a stake of 20,
                            // money 60 may not raise and 61 may.
                            ASSERT_TRUE(!raise || money > 3 * stake) << at();
                            // The larger raise needs at least 31 points and ends after lap 4. That
                            // is why the table has 33 points with dum 12 raising by only 10 in lap
                            // 5.
                            ASSERT_TRUE(two.sl != kRaise20 || (points >= 31 && lap <= 4)) << at();
                            // Money below the stake always folds, whatever the seats or points.
                            // The first strategy has no such rule: there, 5 against 10 still calls
                            // or opens.
                            ASSERT_TRUE(money >= stake || two.sl == kFold) << at();
                            // With three or more seats and at most three stakes, nothing but
                            // calling or folding is left.
                            ASSERT_TRUE(seats <= 2 || money > 3 * stake || two.sl == kCall ||
                                        two.sl == kFold)
                                << at();
                            ASSERT_EQ(two.stake, raised(two, stake)) << at();
                            // 32 and 33 points must lead to the same word everywhere. The other
                            // arguments stay equal, so a difference can come only from the points.
                            if (points == 32) {
                                ASSERT_EQ(two.sl, strategy2(money, stake, seats, 33, lap, dum).sl)
                                    << at();
                            }
                        }
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace trimba
