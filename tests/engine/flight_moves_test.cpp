// SPDX-License-Identifier: GPL-3.0-or-later
// A game without a window places a flying card once, where it lands, and may leave its money
// labels unwritten: everything else must go exactly as in the game that shows every move.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/test_table.h"

namespace trimba::testing {
namespace {

// What the table looks like each time the user is asked to act, over a few minutes of play in
// which the user calls when he can and folds otherwise.
std::vector<std::string> playByCalling(bool showMoves, bool moneyLabels = true) {
    TestTable t(5, true, showMoves, moneyLabels);
    Game& g = t.game();
    g.command([&g] { g.Form_Load(); });
    std::vector<std::string> seen;
    while (seen.size() < 60 && !g.ended() && t.runUntilUserTurn()) {
        std::string line = std::to_string(t.clock().steadyMs()) + ":";
        auto add = [&line](int value) {
            line += ' ';
            line += std::to_string(value);
        };
        for (Money m : {g.denmy, g.denc1, g.denc2, g.denc3, g.bank, g.stav})
            add(m);
        for (int k = 1; k <= 21; ++k)
            add(g.deck[k]);
        for (int k = 1; k <= 3; ++k) {
            add(g.pc1[k].left);
            add(g.pc1[k].top);
        }
        seen.push_back(line);
        g.click(g.Command3.enabled ? "Command3" : (g.Command1.enabled ? "Command1" : "Command10"));
        t.run(1);
    }
    return seen;
}

TEST(FlightMoves, PlacingCardsWhereTheyLandChangesNothingElseOfTheGame) {
    const std::vector<std::string> shown = playByCalling(true);
    const std::vector<std::string> placed = playByCalling(false);
    ASSERT_GE(shown.size(), 20u);
    EXPECT_EQ(shown, placed);
}

TEST(FlightMoves, UnwrittenMoneyLabelsChangeNothingElseOfTheGame) {
    const std::vector<std::string> shown = playByCalling(true);
    const std::vector<std::string> unwritten = playByCalling(false, false);
    ASSERT_GE(shown.size(), 20u);
    EXPECT_EQ(shown, unwritten);

    TestTable t(5, false, false, false);
    Game& g = t.game();
    g.command([&g] { g.Form_Load(); });
    ASSERT_TRUE(t.runUntilUserTurn());
    EXPECT_NE(g.bank, 0);
    EXPECT_EQ(g.l_bank.caption, "0 $");  // as laid out: no step wrote it
}

TEST(FlightMoves, APlacedCardLandsAfterAsLongAsItsMovesTake) {
    TestTable t(1, false, false);
    Game& g = t.game();
    g.xx = 700;
    Control card;
    g.startFlight(card, 840, 3360, true);
    t.run(14 * 5 - 1);  // fourteen moves of 5 ms at speed 700
    EXPECT_EQ(card.left, 0);
    EXPECT_TRUE(g.lastingStepUnderWay());
    t.run(1);
    EXPECT_EQ(card.left, 840);
    EXPECT_EQ(card.top, 3360);
    EXPECT_FALSE(g.lastingStepUnderWay());
}

}  // namespace
}  // namespace trimba::testing
