// SPDX-License-Identifier: GPL-3.0-or-later
// How a game ends and a new one begins: the end-of-game check at the start of a deal, the
// new-game question, and what a new game does to the deal it interrupts.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>

#include "base/money_format.h"
#include "support/test_table.h"

namespace trimba {
namespace {

using testing::TestTable;

// Plays deals on a test table up to a finished deal or a chosen moment in one, then changes the
// money or gives a command and compares money, pot, sounds and message boxes with what is
// expected. Answers to boxes are set before the step that asks, since the game goes on from them
// as soon as a box is answered. The message box callback runs while a box is open; through it the
// tests look at the game, or let the deal go on, before the answer takes effect.
constexpr const char* kNewGameQuestion = "Вы хотите начать новую игру?";

// The references g and s point into t, and members are initialised in the order they are declared,
// so t has to stay first. A copy of the struct would still refer to the table of the original.
struct Table {
    TestTable t{11};
    Game& g = t.game();
    Scheduler& s = g.scheduler();

    void start() { t.start(); }
    bool runDeal() { return t.runUntilDealt(); }
    // Amounts go in seat order, the user first and then the three opponents, the same order in
    // which money() returns them. Only the amounts are set here; the labels catch up when the game
    // next writes them.
    void setMoney(const std::array<Money, kSeats>& money) {
        for (Seat seat = 0; seat < kSeats; ++seat)
            g.money(seat) = money[seat];
    }
    std::array<Money, kSeats> money() { return {g.denmy, g.denc1, g.denc2, g.denc3}; }
    // Counts over the whole recorded list, so the number means "since the test last cleared the
    // sounds", or since the table was made.
    int sounds(const std::string& file) {
        const auto& v = t.platform().sounds;
        return static_cast<int>(std::count(v.begin(), v.end(), file));
    }
    void expectNewGameQuestion(const MessageBoxRequest& box) {
        EXPECT_EQ(box.text, kNewGameQuestion);
        EXPECT_EQ(box.title, kApplicationTitle.source);
        EXPECT_EQ(box.buttons, MsgButtons::YesNo);
        EXPECT_EQ(box.icon, MsgIcon::Question);
    }
};

TEST(EndOfGame, AWonOrLostGameIsAnnouncedAndTheNewGameQuestionFollows) {
    struct Case {
        std::array<Money, kSeats> before;
        std::string text, sound;
        std::array<Money, kSeats> after;
        MsgAnswer answer;
    };
    // The ante is 10, so less than 10 puts a seat out. In the first case no opponent can pay: the
    // game is won and the 5 left to seat 2 is cleared to 0. In the second the user has 5 and
    // loses, and his 5 stays. The last two repeat both results with Yes as the answer.
    const Case cases[] = {
        {{490, 0, 5, 0}, "Вы выиграли партию за 00:00:01.", "2.dll", {490, 0, 0, 0}, MsgAnswer::No},
        {{5, 490, 490, 490},
         "Увы, но вы проиграли в этой партии.",
         "4.dll",
         {5, 490, 490, 490},
         MsgAnswer::No},
        {{490, 3, 0, 9},
         "Вы выиграли партию за 00:00:01.",
         "2.dll",
         {490, 0, 0, 0},
         MsgAnswer::Yes},
        {{0, 490, 490, 490},
         "Увы, но вы проиграли в этой партии.",
         "4.dll",
         {0, 490, 490, 490},
         MsgAnswer::Yes},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Table d;
        Game& g = d.g;
        auto& platform = d.t.platform();
        d.start();
        ASSERT_TRUE(d.runDeal());
        d.setMoney(c.before);
        platform.sounds.clear();
        platform.boxes.clear();
        // Everything the end-of-game step leaves behind, seen when the question is asked.
        std::array<Money, kSeats> moneyAtQuestion{};
        // This and the next flag start at values the checks below reject, so a question that is
        // never asked cannot pass for a right one.
        Money bankAtQuestion = -1;
        bool clockAtQuestion = true;
        // What the table shows while the result is announced: the display ticks keep
        // running under the message box, so the money cleared by a won game shows at once.
        std::array<std::string, kSeats + 1> labelsAtResult;
        std::array<bool, kSeats> picturesAtResult{};
        // Runs for both boxes. The result is known by its title and the question by its text,
        // since different things are noted at each.
        platform.onMessageBox = [&](const MessageBoxRequest& box) {
            if (box.title == "Конец партии.") {
                labelsAtResult = {g.l_denmy.caption, g.l_denc1.caption, g.l_denc2.caption,
                                  g.l_denc3.caption, g.l_bank.caption};
                for (Seat seat = 0; seat < kSeats; ++seat)
                    picturesAtResult[seat] = g.Image2[seat].visible;
            }
            if (box.text != kNewGameQuestion) return;
            moneyAtQuestion = d.money();
            bankAtQuestion = g.bank;
            clockAtQuestion = d.s.enabled(g.Timer28);
        };
        // The first answer closes the result, the second answers the new-game question.
        platform.answers = {MsgAnswer::Ok, c.answer};
        const std::string tnow = g.tnow;
        // Asking for this timer directly brings on the end-of-game check with the amounts just
        // set, without playing the betting of the dealt hand.
        d.s.request(g.Timer4);
        d.t.runUntil([&] { return g.ended() || platform.boxes.size() >= 2; }, 20000);

        // Has to be an ASSERT: front() and back() below need the boxes to be there.
        ASSERT_GE(platform.boxes.size(), 2u);
        const MessageBoxRequest& result = platform.boxes.front();
        EXPECT_EQ(result.text, c.text);
        EXPECT_EQ(result.title, "Конец партии.");
        EXPECT_EQ(result.buttons, MsgButtons::Ok);
        EXPECT_EQ(result.icon, MsgIcon::Information);
        d.expectNewGameQuestion(platform.boxes.back());
        EXPECT_EQ(platform.sounds.front(), c.sound);
        EXPECT_EQ(moneyAtQuestion, c.after);
        for (Seat seat = 0; seat < kSeats; ++seat) {
            EXPECT_EQ(labelsAtResult[seat], formatMoney(c.after[seat])) << "seat " << seat;
            // A seat's picture stays only while it has money: in the first case the user's alone,
            // in the second all four, as his 5 still counts.
            EXPECT_EQ(picturesAtResult[seat], c.after[seat] > 0) << "seat " << seat;
        }
        EXPECT_EQ(labelsAtResult[kSeats], " $") << "the pot";
        EXPECT_EQ(bankAtQuestion, 0);
        EXPECT_FALSE(clockAtQuestion);
        // The game time noted before the check must not have moved, although the display ticks ran
        // under the box.
        EXPECT_EQ(g.tnow, tnow);
        // All twelve cards, three for each of four seats, must lie on one common spot again.
        for (int k = 1; k <= 3; ++k)
            for (Seat seat = 0; seat < kSeats; ++seat)
                EXPECT_EQ(std::make_pair(g.card(seat, k).left, g.card(seat, k).top),
                          std::make_pair(10200, 720));

        if (c.answer == MsgAnswer::No) {
            EXPECT_TRUE(platform.quitCalled);
            EXPECT_TRUE(g.ended());
        } else {
            EXPECT_FALSE(platform.quitCalled);
            ASSERT_TRUE(d.runDeal());
            // A new game gives each seat 500, and the ante of 10 leaves 490.
            EXPECT_EQ(d.money(), (std::array<Money, kSeats>{490, 490, 490, 490}));
        }
    }
}

// Tests the edge of the ante. With exactly 10 the user still plays and goes down to 0, while an
// opponent with 7 is left out of the deal and his 7 is cleared.
TEST(EndOfGame, TheGameGoesOnWhileTheUserCanPayTheAnte) {
    struct Case {
        std::array<Money, kSeats> before, after;
        Money bank;
        // kolvo is the number of seats dealt in and settles the rest: 4 seats give a pot of 40 and
        // 12 flights, 3 seats give 30 and 9. The 7 taken from the seat left out does not go into
        // the pot.
        int kolvo, flights;
        // Zero means nobody is out; it can't be mistaken for an opponent, because seat 0 is the
        // user.
        Seat out;
    };
    const Case cases[] = {
        {{10, 490, 490, 490}, {0, 480, 480, 480}, 40, 4, 12, 0},
        {{490, 7, 490, 490}, {480, 0, 480, 480}, 30, 3, 9, 1},
    };
    for (const Case& c : cases) {
        Table d;
        Game& g = d.g;
        d.start();
        ASSERT_TRUE(d.runDeal());
        d.setMoney(c.before);
        d.t.platform().sounds.clear();
        d.s.request(g.Timer4);
        // The clock display stands still while a seat without money is skipped.
        ASSERT_TRUE(d.t.runUntil([&] { return g.flight().card == &g.com2[1]; }, 20000));
        EXPECT_EQ(d.s.enabled(g.Timer28), c.out == 0);
        ASSERT_TRUE(d.runDeal());
        EXPECT_TRUE(d.t.platform().boxes.empty());
        EXPECT_EQ(d.money(), c.after);
        EXPECT_EQ(g.bank, c.bank);
        EXPECT_EQ(g.kolvo, c.kolvo);
        EXPECT_EQ(d.sounds("1.dll"), c.flights);
        // Whether or not a seat was skipped, the clock display has to run again once the cards are
        // dealt.
        EXPECT_TRUE(d.s.enabled(g.Timer28));
        // A seat left out holds its own number negated as its score, -1 for seat 1, which is below
        // the 10 points of the weakest hand.
        if (c.out != 0) {
            EXPECT_EQ(g.score[c.out], -c.out);
        }
    }
}

// Yes starts a new game whatever the money is. No depends on seat 2 here: with 123 left there the
// deal simply goes on, with 0 the program ends.
TEST(NewGame, TheAnswerDecidesBetweenANewGameNothingAndTheEnd) {
    struct Case {
        MsgAnswer answer;
        Money denc2;
        // Both are false when the answer changes nothing.
        bool reset, quits;
    };
    const Case cases[] = {
        {MsgAnswer::No, 123, false, false},
        {MsgAnswer::No, 0, false, true},
        {MsgAnswer::Yes, 0, true, false},
        {MsgAnswer::Yes, 123, true, false},
    };
    for (const Case& c : cases) {
        Table d;
        Game& g = d.g;
        d.start();
        ASSERT_TRUE(d.runDeal());
        d.t.run(5000);  // the game clock shows five seconds and more
        d.setMoney({77, 320, c.denc2, 490});
        // The turn and the pot get values a new deal does not have, 2 against 0 and 90 against 40,
        // so anything carried over would show.
        g.xod = 2;
        g.bank = 90;
        // What the interrupted betting showed: the stake panel and an opponent's word.
        g.Frame1.visible = g.Shape2.visible = true;
        g.l_w2.visible = true;
        g.l_w2.caption = std::string(Game::wordLabelCaption(2).source) + "пас.";
        const std::string tnow = g.tnow;
        d.t.platform().answers = {c.answer};
        d.t.platform().sounds.clear();
        g.command([&] { g.start_Click(); });

        ASSERT_EQ(d.t.platform().boxes.size(), 1u);
        d.expectNewGameQuestion(d.t.platform().boxes[0]);
        // One sound is the click of the question; even after Yes no card of the new deal has taken
        // off when the command returns.
        EXPECT_EQ(d.t.platform().sounds, std::vector<std::string>{"1.dll"});
        EXPECT_EQ(d.t.platform().quitCalled, c.quits);
        if (c.quits) continue;
        // After No the planted amounts and pot must outlast another second of play, with the clock
        // moving.
        if (!c.reset) {
            d.t.run(1000);
            EXPECT_EQ(d.money(), (std::array<Money, kSeats>{77, 320, c.denc2, 490}));
            EXPECT_EQ(g.bank, 90);
            EXPECT_NE(g.tnow, tnow);  // the clock goes on
            continue;
        }
        // The full 500 shows at once, before the new deal takes its antes.
        for (const Control* label : {&g.l_denmy, &g.l_denc1, &g.l_denc2, &g.l_denc3})
            EXPECT_EQ(label->caption, "500 $");
        d.t.run(500);  // the next tick of the game clock
        EXPECT_EQ(g.l_timer.caption, "00:00:00");
        EXPECT_EQ(g.tnow, "00:00:00");
        ASSERT_TRUE(d.runDeal());
        EXPECT_EQ(d.money(), (std::array<Money, kSeats>{490, 490, 490, 490}));
        EXPECT_EQ(g.bank, 40);
        EXPECT_EQ(g.xod, 0);
        EXPECT_EQ(g.xod1, 0);
        EXPECT_FALSE(g.Frame1.visible);
        EXPECT_FALSE(g.Shape2.visible);
        EXPECT_FALSE(g.l_w2.visible);
        // Only the fixed beginning of the label may remain; the word added to it above has to be
        // gone.
        EXPECT_EQ(g.l_w2.caption, Game::wordLabelCaption(2).source);
        EXPECT_EQ(d.sounds("1.dll"), 13);  // the question's click and twelve flights
    }
}

// The callback plays the old deal on inside the open box until the wanted moment is reached, and
// only then does Yes take effect. Steps already asked for by the old deal must not reach the new
// one, where they would add sounds, move cards or take money twice.
TEST(NewGame, NothingOfTheInterruptedDealRunsInTheNewOne) {
    // The question stays open while the deal goes on underneath; Yes comes at one of these
    // moments of it.
    struct Case {
        const char* moment;
        std::function<bool(Game&)> reached;
        // Card sounds heard before Yes: 4 when each seat has its first card started, 12 when the
        // whole deal has flown, 0 when no card has taken off.
        int oldFlights;
    };
    const Case cases[] = {
        {"the user's first card in the air",
         [](Game& g) { return g.flight().card == &g.pc1[1] && g.flight().moves == 10; }, 4},
        {"the next flight asked for", [](Game& g) { return g.scheduler().armed(g.cardTimer(5)); },
         4},
        {"the deal step asked for", [](Game& g) { return g.scheduler().armed(g.Timer1); }, 12},
        {"an opponent's pause under way",
         [](Game& g) {
             // This check also plays. The betting waits for the user, so it calls as soon as the
             // button is offered; otherwise no opponent would come to his pause.
             if (g.Command3.enabled && g.Command3.visible) g.click("Command3");
             return g.scheduler().armed(g.pauseEnd);
         },
         12},
        {"Трус's first card asked for", [](Game& g) { return g.scheduler().armed(g.Timer9); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moment);
        Table d;
        Game& g = d.g;
        auto& platform = d.t.platform();
        d.start();
        bool asked = false;
        platform.onMessageBox = [&](const MessageBoxRequest& box) {
            // Only the first question runs the old deal on; the flag keeps the callback from
            // starting that a second time.
            if (box.text != kNewGameQuestion || asked) return;
            asked = true;
            d.t.runUntil([&] { return c.reached(g); });
        };
        platform.answers = {MsgAnswer::Yes};
        g.command([&] { g.start_Click(); });
        // Without this, a question that never opened would leave the interruption untested.
        ASSERT_TRUE(asked);
        EXPECT_FALSE(g.lastingStepUnderWay());

        ASSERT_TRUE(d.runDeal());
        // The old deal's flights, the question's click, twelve flights of the new deal.
        EXPECT_EQ(d.sounds("1.dll"), c.oldFlights + 13);
        // An ante taken by both deals would leave 480 here.
        EXPECT_EQ(d.money(), (std::array<Money, kSeats>{490, 490, 490, 490}));
        EXPECT_EQ(g.bank, 40);
        EXPECT_EQ(std::make_pair(g.pc1[1].left, g.pc1[1].top), std::make_pair(4320, 6000));

        // Lets time pass after the new deal, so a late step of the old one would still be caught
        // by the same three checks. Whether the user's turn comes within the bound does not
        // matter, so the result is ignored.
        d.t.runUntilUserTurn(3000);
        EXPECT_EQ(d.sounds("1.dll"), c.oldFlights + 13);
        EXPECT_EQ(d.money(), (std::array<Money, kSeats>{490, 490, 490, 490}));
        EXPECT_EQ(g.bank, 40);
    }
}

// F2 is pressed while the third card flies. That card lands first, then the question opens, and
// the fourth card is in the air when Yes comes.
TEST(NewGame, F2PressedDuringAFlightWaitsForItAndThenCancelsTheRest) {
    Table d;
    Game& g = d.g;
    auto& platform = d.t.platform();
    d.start();
    ASSERT_TRUE(d.t.runUntil([&] { return g.flight().card == &g.com3[1]; }));
    // While the question is open the deal goes on: the user's first card flies.
    platform.onMessageBox = [&](const MessageBoxRequest&) {
        // The card in the air when the key was pressed must have landed before the question shows.
        EXPECT_FALSE(g.lastingStepUnderWay());
        d.t.runUntil([&] { return g.flight().card == &g.pc1[1] && g.flight().moves == 5; });
    };
    platform.answers = {MsgAnswer::Yes};
    ASSERT_TRUE(g.key("F2"));
    EXPECT_TRUE(platform.boxes.empty());  // it waits for the card in the air

    // This run does it all: it lands the waiting card, opens the question, answers it and finishes
    // the new deal.
    ASSERT_TRUE(d.runDeal());
    ASSERT_EQ(platform.boxes.size(), 1u);
    // Four flights of the old deal, the question's click, twelve flights of the new one.
    EXPECT_EQ(d.sounds("1.dll"), 17);
    EXPECT_EQ(d.money(), (std::array<Money, kSeats>{490, 490, 490, 490}));
    EXPECT_EQ(g.bank, 40);
}

// Ending the program never waits: not for a card in flight at the slowest dealing speed of a
// hand-edited options file, nor for an opponent's pause.
TEST(EndingTheProgram, TheCloseBoxAndTheExitCommandEndAtOnceDuringALastingStep) {
    const struct {
        const char* ending;
        bool duringPause;
        // Only the close box writes the options on the way out; the menu command and the key leave
        // the file as it is.
        bool optionsWritten;
    } cases[] = {
        {"close box", false, true}, {"menu ext", false, false}, {"Ctrl+Q", false, false},
        {"close box", true, true},  {"menu ext", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.ending) + (c.duringPause ? " in a pause" : " in a flight"));
        Table d;
        Game& g = d.g;
        // Must be in place before the start. The 1 on the third line keeps a card in the air for
        // long; the pause cases take 200, because a whole deal has to go by first.
        const std::string options =
            c.duringPause ? " 6 \r\n 0 \r\n 200 \r\n" : " 6 \r\n 0 \r\n 1 \r\n";
        d.t.dir().write("option.dll", options);
        d.start();
        if (c.duringPause) {
            ASSERT_TRUE(d.t.runUntilUserTurn());
            g.click("Command3");  // a call: Трус speaks and pauses
            ASSERT_TRUE(d.t.runUntil([&] { return g.scheduler().interval(g.pauseEnd) > 0; }));
        } else {
            ASSERT_TRUE(d.t.runUntil([&] { return g.flight().card != nullptr; }));
        }
        ASSERT_TRUE(g.lastingStepUnderWay());
        // Changed behind the game's back, so a later write shows: the close box puts the first
        // text back, the other endings leave "changed".
        d.t.dir().write("option.dll", "changed");
        if (std::string(c.ending) == "close box")
            g.closeBox();
        else if (std::string(c.ending) == "menu ext")
            EXPECT_TRUE(g.menu("ext"));
        else
            EXPECT_TRUE(g.key("Ctrl+Q"));
        // No time is run between the command and these checks, so the game has to end within the
        // call itself.
        EXPECT_TRUE(g.ended());
        EXPECT_TRUE(d.t.platform().quitCalled);
        EXPECT_EQ(d.t.dir().read("option.dll"), c.optionsWritten ? options : "changed");
    }
}

}  // namespace
}  // namespace trimba
