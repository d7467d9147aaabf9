// SPDX-License-Identifier: GPL-3.0-or-later
// The betting round: the turn controller's ticks, an opponent's turn with its pause, and how
// they hand the turn on to each other and to the showdown.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "support/test_table.h"

namespace trimba {
namespace {

using Scores = std::array<int, kSeats>;

// What one tick of the controller started.
enum class Started { Nothing, Turn1, Turn2, Turn3, Showdown };

struct TickCase {
    const char* what;
    Seat xod, xod1;
    int krug;
    Scores score;
    // Expected after the tick.
    int krugAfter;
    Seat xodAfter;
    Started started;
    bool labelShown;   // the word label of the seat in xod before the tick
    bool userButtons;  // the four buttons enabled
    bool onlyOpen;     // only Command1 enabled
    bool polling;      // Timer5 still enabled
};

TEST(TurnController, EachTickHandlesExactlyOneSeat) {
    const TickCase cases[] = {
        {"the first tick of a deal counts lap 1 and hands the user the buttons",
         0,
         0,
         0,
         {20, 21, 22, 30},
         1,
         0,
         Started::Nothing,
         true,
         true,
         false,
         false},
        {"an opponent's turn is started and the lap counted at the first speaker",
         2,
         2,
         3,
         {20, 21, 22, 30},
         4,
         2,
         Started::Turn2,
         true,
         false,
         false,
         true},
        {"no lap away from the first speaker",
         3,
         1,
         2,
         {20, 21, 22, 30},
         2,
         3,
         Started::Turn3,
         true,
         false,
         false,
         true},
        {"Трус speaks after the user",
         1,
         0,
         1,
         {20, 21, 22, 30},
         1,
         1,
         Started::Turn1,
         true,
         false,
         false,
         true},
        {"a folded user is skipped, the lap still counted",
         0,
         0,
         1,
         {-4, 21, 22, 30},
         2,
         1,
         Started::Nothing,
         false,
         false,
         false,
         true},
        {"a folded Бывалый is skipped to the user",
         3,
         0,
         1,
         {20, 21, 22, -3},
         1,
         0,
         Started::Nothing,
         false,
         false,
         false,
         true},
        {"Балбес out is skipped to Бывалый",
         2,
         0,
         1,
         {20, 21, -2, 30},
         1,
         3,
         Started::Nothing,
         false,
         false,
         false,
         true},
        {"the last opponent left opens without speaking, no lap counted",
         2,
         2,
         1,
         {-4, -1, 22, -3},
         1,
         2,
         Started::Showdown,
         false,
         false,
         false,
         true},
        {"the user alone may only open, and the controller goes on",
         0,
         0,
         2,
         {20, -1, -2, -3},
         2,
         0,
         Started::Nothing,
         false,
         false,
         true,
         true},
    };
    for (const TickCase& c : cases) {
        SCOPED_TRACE(c.what);
        testing::TestTable table(1, false);
        Game& g = table.game();
        g.xod = c.xod;
        g.xod1 = c.xod1;
        g.krug = c.krug;
        g.score = c.score;
        g.sl = 0;
        g.slovo = "пас.";
        g.Command1.enabled = g.Command2.enabled = g.Command3.enabled = g.Command10.enabled = false;
        for (Seat s = 0; s < kSeats; ++s)
            g.wordLabel(s).visible = false;
        g.scheduler().setEnabled(g.Timer5, true);
        g.command([&] { g.Timer5_Timer(); });

        EXPECT_EQ(g.krug, c.krugAfter);
        EXPECT_EQ(g.xod, c.xodAfter);
        EXPECT_EQ(g.scheduler().armed(g.Timer6), c.started == Started::Turn1);
        EXPECT_EQ(g.scheduler().armed(g.Timer7), c.started == Started::Turn2);
        EXPECT_EQ(g.scheduler().armed(g.Timer8), c.started == Started::Turn3);
        EXPECT_EQ(g.scheduler().armed(g.Timer25), c.started == Started::Showdown);
        EXPECT_EQ(g.wordLabel(c.xod).visible, c.labelShown);
        EXPECT_EQ(g.Command1.enabled, c.userButtons || c.onlyOpen);
        EXPECT_EQ(g.Command2.enabled, c.userButtons);
        EXPECT_EQ(g.Command3.enabled, c.userButtons);
        EXPECT_EQ(g.Command10.enabled, c.userButtons);
        EXPECT_EQ(g.scheduler().enabled(g.Timer5), c.polling);
        if (c.started == Started::Showdown) {
            EXPECT_EQ(g.sl, 4);
            EXPECT_EQ(g.slovo, "Вскрываюсь.");
        } else {
            EXPECT_EQ(g.sl, 0);
        }
        for (Seat s = 0; s < kSeats; ++s)
            if (s != c.xod) {
                EXPECT_FALSE(g.wordLabel(s).visible) << s;
            }
    }
}

struct TurnCase {
    const char* what;
    Seat seat;
    int dum, kolvo, krug;
    Money money, stav, bank;
    int points;
    // Expected.
    const char* word;
    Money stavAfter, moneyAfter, bankAfter;
    int kolvoAfter;
    bool showdown;
};

TEST(OpponentTurn, SaysItsWordDuringThePauseAndMovesTheMoney) {
    const TurnCase cases[] = {
        // Which strategy: dum below the seat's threshold is the simple one, which calls with a
        // weak hand where the main strategy folds it.
        {"Трус, dum 1: simple strategy calls", 1, 1, 4, 1, 500, 10, 40, 10, "поддерживаю.", 10, 490,
         50, 4, false},
        {"Трус, dum 2: main strategy folds 10 points", 1, 2, 4, 1, 500, 10, 40, 10, "пас.", 10, 500,
         40, 3, false},
        {"Балбес, dum 4: simple strategy calls", 2, 4, 4, 1, 500, 10, 40, 10, "поддерживаю.", 10,
         490, 50, 4, false},
        {"Балбес, dum 5: main strategy folds", 2, 5, 4, 1, 500, 10, 40, 10, "пас.", 10, 500, 40, 3,
         false},
        {"Бывалый, dum 2: simple strategy calls", 3, 2, 3, 1, 500, 10, 40, 10, "поддерживаю.", 10,
         490, 50, 3, false},
        {"Бывалый, dum 3: main strategy folds", 3, 3, 3, 1, 500, 10, 40, 10, "пас.", 10, 500, 40, 2,
         false},
        {"Бывалый raises by 10 and pays the new stake", 3, 9, 4, 1, 500, 10, 40, 30,
         "увеличиваю на 10.", 20, 480, 60, 4, false},
        {"Трус raises by 20 and pays the new stake", 1, 10, 4, 1, 500, 10, 40, 33,
         "увеличиваю на 20.", 30, 470, 70, 4, false},
        {"Балбес opens with two seats and pays twice the stake", 2, 6, 2, 1, 300, 20, 80, 10,
         "вскрываюсь.", 20, 260, 120, 2, true},
        {"an opening with less than the stake becomes a fold", 1, 1, 2, 1, 5, 10, 40, 10, "пас.",
         10, 5, 40, 1, false},
        {"an opening with one stake but not two leaves 0, the pot keeps both", 1, 1, 2, 1, 15, 10,
         40, 10, "вскрываюсь.", 10, 0, 60, 2, true},
        {"no money after the ante, three seats: the call is clamped to 0", 2, 3, 3, 1, 0, 10, 40,
         20, "поддерживаю.", 10, 0, 50, 3, false},
        {"money equal to the stake is the middle band: a call", 3, 3, 3, 1, 10, 10, 40, 33,
         "поддерживаю.", 10, 0, 50, 3, false},
        {"money three stakes, two seats, late lap: opens", 3, 12, 2, 6, 30, 10, 40, 30,
         "вскрываюсь.", 10, 10, 60, 2, true},
    };
    for (const TurnCase& c : cases) {
        SCOPED_TRACE(c.what);
        testing::TestTable table(1, false);
        Game& g = table.game();
        table.run(137);  // the turn starts in the middle of a second of the wall clock
        g.pinDum(c.dum);
        g.kolvo = c.kolvo;
        g.krug = c.krug;
        g.stav = c.stav;
        g.bank = c.bank;
        g.denmy = g.denc1 = g.denc2 = g.denc3 = 200;
        g.money(c.seat) = c.money;
        // The user (with the best hand) and the speaking seat are in the deal, and as many
        // other opponents as kolvo counts; the rest are out.
        g.score = {33, -1, -2, -3};
        g.score[c.seat] = c.points;
        int others = c.kolvo - 2;
        for (Seat s = 1; s < kSeats && others > 0; ++s)
            if (s != c.seat) {
                g.score[s] = 20;
                --others;
            }
        for (int i = 1; i <= 12; ++i)
            g.deck[i] = static_cast<std::int16_t>(2 * i - 1);
        for (int k = 1; k <= 3; ++k) {
            g.card(c.seat, k).left = 1000 * k;
            g.card(c.seat, k).top = 3000;
            g.card(c.seat, k).picture = "back6";
        }
        g.xod = c.seat;
        g.sl = 4;  // left over from an earlier opening: the turn must choose anew
        g.slovo = "Вскрываюсь.";
        Control& label = g.wordLabel(c.seat);
        const std::string base = Game::wordLabelCaption(c.seat).source;
        label.visible = true;  // shown by the controller
        const TimerId turn = c.seat == 1 ? g.Timer6 : c.seat == 2 ? g.Timer7 : g.Timer8;
        g.scheduler().setEnabled(g.Timer5, true);
        g.scheduler().request(turn);

        // The word is said, the money moved, and the pause runs to the next whole second.
        ASSERT_TRUE(table.runUntil([&] { return g.lastingStepUnderWay(); }, 50));
        const std::int64_t pauseStart = table.clock().steadyMs();
        EXPECT_EQ(pauseStart, 138);
        EXPECT_EQ(label.caption, base + c.word);
        EXPECT_TRUE(label.visible);
        EXPECT_EQ(g.slovo, c.word);
        EXPECT_FALSE(g.scheduler().enabled(g.Timer5));
        EXPECT_EQ(g.stav, c.stavAfter);
        EXPECT_EQ(g.money(c.seat), c.moneyAfter);
        EXPECT_EQ(g.bank, c.bankAfter);
        EXPECT_EQ(g.kolvo, c.kolvoAfter);
        EXPECT_EQ(g.l_bank.caption, std::to_string(c.bankAfter) + " $");
        EXPECT_EQ(g.scheduler().armed(g.Timer25), c.showdown);

        // A fold leaves the deal: marker, cards back on the pile with their pictures.
        const bool folded = std::string(c.word) == "пас.";
        EXPECT_EQ(g.score[c.seat], folded ? -c.seat : c.points);
        for (int k = 1; k <= 3; ++k) {
            EXPECT_EQ(g.card(c.seat, k).left, folded ? 10200 : 1000 * k);
            EXPECT_EQ(g.card(c.seat, k).top, folded ? 720 : 3000);
            EXPECT_EQ(g.card(c.seat, k).picture, "back6");
        }

        // Nothing else of the game runs during the pause, and a click waits for its end.
        bool clickRan = false, clickedDuringPause = false;
        g.command([&] {
            clickRan = true;
            clickedDuringPause = g.lastingStepUnderWay();
        });
        EXPECT_FALSE(clickRan);
        ASSERT_TRUE(table.runUntil([&] { return !g.lastingStepUnderWay(); }, 2000));
        EXPECT_EQ(table.clock().steadyMs(), 1000);
        EXPECT_TRUE(clickRan);
        EXPECT_FALSE(clickedDuringPause);
        EXPECT_TRUE(g.lll.empty());

        // After the turn: next seat, label hidden with its base caption, no word, controller on.
        EXPECT_EQ(g.xod, (c.seat + 1) % kSeats);
        EXPECT_EQ(label.caption, base);
        EXPECT_FALSE(label.visible);
        EXPECT_EQ(g.sl, 0);
        EXPECT_TRUE(g.scheduler().enabled(g.Timer5));

        if (c.showdown) {
            // The showdown runs after the turn and before the controller's next tick, and its
            // first speaker of the next deal wins over the turn's next seat: the user's best
            // hand takes the pot and Трус speaks first.
            ASSERT_TRUE(table.runUntil([&] { return g.scheduler().armed(g.Timer4); }, 50));
            EXPECT_LT(table.clock().steadyMs(), 1100);
            EXPECT_EQ(g.lll, "Вы, выграли при данной раздачe.");
            EXPECT_EQ(g.xod, 1);
            EXPECT_FALSE(g.scheduler().enabled(g.Timer5));
            EXPECT_EQ(g.denmy, 200 + c.bankAfter);
        }
    }
}

// A short deal on the real timers: turns, a skipped seat, a raise that the next seat pays,
// laps, the user's fold, and the controller's opening for the last seat left.
TEST(Betting, TurnsPassAroundTheTableUntilTheLastSeatOpens) {
    testing::TestTable table(1, false);
    Game& g = table.game();
    g.pinDum(9);  // main strategy for everybody; Бывалый with 30 points raises by 10
    g.xod = g.xod1 = 1;
    g.krug = 0;
    g.kolvo = 3;
    g.stav = 10;
    g.bank = 40;
    g.score = {22, 11, -2, 30};  // Балбес had no money for this deal
    g.denmy = g.denc1 = g.denc3 = 200;
    g.denc2 = 0;
    for (int i = 1; i <= 12; ++i)
        g.deck[i] = static_cast<std::int16_t>(2 * i - 1);
    g.scheduler().setEnabled(g.Timer5, true);

    // Трус (11 points, lap 1, dum 9) calls; his pause ends at the next whole second.
    ASSERT_TRUE(table.runUntil([&] { return g.xod == 2; }));
    EXPECT_EQ(table.clock().steadyMs(), 1000);
    EXPECT_EQ(g.krug, 1);
    EXPECT_EQ(g.denc1, 190);
    // Балбес is skipped one tick later with nothing shown.
    ASSERT_TRUE(table.runUntil([&] { return g.xod == 3; }));
    EXPECT_EQ(table.clock().steadyMs(), 1100);
    EXPECT_FALSE(g.l_w2.visible);
    EXPECT_EQ(g.l_w2.caption, "Слово Балбеса  -  ");
    // Бывалый raises by 10, then the user is offered the buttons.
    ASSERT_TRUE(table.runUntilUserTurn());
    EXPECT_EQ(table.clock().steadyMs(), 2100);
    EXPECT_EQ(g.stav, 20);
    EXPECT_EQ(g.denc3, 180);
    EXPECT_TRUE(g.l_wm.visible);
    // The user calls the raised stake.
    g.click("Command3");
    EXPECT_EQ(g.denmy, 180);
    EXPECT_EQ(g.bank, 40 + 10 + 20 + 20);
    // Lap 2: Трус folds 11 points. Then Бывалый (30, lap 2, dum 9) raises again.
    ASSERT_TRUE(table.runUntilUserTurn());
    EXPECT_EQ(g.krug, 2);
    EXPECT_EQ(g.score[1], -1);
    EXPECT_EQ(g.kolvo, 2);
    EXPECT_EQ(g.stav, 30);
    // The user folds: Трус and Балбес are skipped and the controller opens for Бывалый.
    g.click("Command10");
    ASSERT_TRUE(table.runUntil([&] { return g.scheduler().armed(g.Timer25); }));
    EXPECT_EQ(g.sl, 4);
    EXPECT_EQ(g.slovo, "Вскрываюсь.");
    EXPECT_FALSE(g.l_w3.visible);
    EXPECT_EQ(g.krug, 3);
    ASSERT_TRUE(table.runUntil([&] { return g.scheduler().armed(g.Timer4); }, 50));
    EXPECT_EQ(g.lll, "При данной раздаче выиграл Бывалый.");
    EXPECT_EQ(table.platform().sounds.back(), "7.dll");
    EXPECT_EQ(g.denc3, 180 - 30 + 40 + 10 + 20 + 20 + 30);
    EXPECT_EQ(g.xod, 0);
}

}  // namespace
}  // namespace trimba
