// SPDX-License-Identifier: GPL-3.0-or-later
// The user's buttons on his turn: call, raise through the stake panel, cancel, fold and the
// request to open, with their refusals.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/test_table.h"

namespace trimba {
namespace {

struct Box {
    std::string text, title;
    MsgIcon icon;
    bool operator==(const Box&) const = default;
};

struct Buttons {
    bool open, raise, call, fold;  // Command1, Command2, Command3, Command10
    bool operator==(const Buttons&) const = default;
};

struct ActionCase {
    const char* what;
    Money stav, denmy, bank;
    int kolvo;
    std::vector<const char*> clicks;
    // Expected afterwards.
    Money stavAfter, denmyAfter, bankAfter;
    int kolvoAfter;
    bool turnPassed;  // xod 1 and the controller running again
    Buttons buttons;
    bool panel;   // Frame1 and Shape2 shown
    bool prompt;  // l_wm shown
    bool showdown;
    std::vector<Box> boxes;
};

const char* const kCallRefused =
    "У Вас меньше денег, чем установленная ставка. Рекомендуется уйти в пас.";
const char* const kOpenTwoPlayers = "Вскрываться нельзя. Должно остяться только два игрока.";
const char* const kOpenNoMoney = "Вскрываться нельзя. У Вас мало денег. Уходите в пас.";

constexpr Buttons kAll{true, true, true, true};
constexpr Buttons kNone{false, false, false, false};
constexpr Buttons kOnlyFold{false, false, false, true};

TEST(UserActions, PayTheWholeStakeOrRefuseWithAMessage) {
    const Box raiseRefused{"У Вас мало денег.", "Ставка неверна", MsgIcon::Critical};
    const ActionCase cases[] = {
        {"a call of the whole money leaves 0",
         10,
         10,
         40,
         4,
         {"Command3"},
         10,
         0,
         50,
         4,
         true,
         kNone,
         false,
         false,
         false,
         {}},
        {"a call pays the raised stake, not a difference",
         30,
         100,
         40,
         3,
         {"Command3"},
         30,
         70,
         70,
         3,
         true,
         kNone,
         false,
         false,
         false,
         {}},
        {"Enter presses the call",
         10,
         100,
         40,
         4,
         {"Enter"},
         10,
         90,
         50,
         4,
         true,
         kNone,
         false,
         false,
         false,
         {}},
        {"a call above the money leaves only the fold",
         40,
         30,
         40,
         4,
         {"Command3"},
         40,
         30,
         40,
         4,
         false,
         kOnlyFold,
         false,
         true,
         false,
         {{kCallRefused, "Ставка неверна", MsgIcon::Critical}}},
        {"the raise only opens the panel",
         10,
         100,
         40,
         4,
         {"Command2"},
         10,
         100,
         40,
         4,
         false,
         kNone,
         true,
         true,
         false,
         {}},
        {"+10 $ raises the stake, then pays all of it",
         10,
         25,
         40,
         4,
         {"Command2", "Command4"},
         20,
         5,
         60,
         4,
         true,
         kNone,
         false,
         false,
         false,
         {}},
        {"+20 $ of the whole money leaves 0",
         10,
         30,
         40,
         4,
         {"Command2", "Command5"},
         30,
         0,
         70,
         4,
         true,
         kNone,
         false,
         false,
         false,
         {}},
        {"+10 $ refused keeps the panel open",
         10,
         15,
         40,
         4,
         {"Command2", "Command4"},
         10,
         15,
         40,
         4,
         false,
         kNone,
         true,
         true,
         false,
         {raiseRefused}},
        {"after a refused +20 $ the user may take +10 $",
         10,
         25,
         40,
         4,
         {"Command2", "Command5", "Command4"},
         20,
         5,
         60,
         4,
         true,
         kNone,
         false,
         false,
         false,
         {raiseRefused}},
        {"cancel after a refusal gives the four buttons back",
         10,
         15,
         40,
         4,
         {"Command2", "Command4", "Command9"},
         10,
         15,
         40,
         4,
         false,
         kAll,
         false,
         true,
         false,
         {raiseRefused}},
        {"a fold pays nothing and leaves the deal",
         10,
         100,
         40,
         4,
         {"Command10"},
         10,
         100,
         40,
         3,
         true,
         kNone,
         false,
         false,
         false,
         {}},
        {"alone in the deal, opening is free even without money",
         20,
         5,
         90,
         1,
         {"Command1"},
         20,
         5,
         90,
         1,
         false,
         kNone,
         false,
         true,
         true,
         {}},
        {"three seats: only the two-players refusal, even without money",
         40,
         30,
         40,
         3,
         {"Command1"},
         40,
         30,
         40,
         3,
         false,
         kAll,
         false,
         true,
         false,
         {{kOpenTwoPlayers, "Слово неверно", MsgIcon::Information}}},
        {"two seats without money for the stake: only the fold is left",
         40,
         30,
         40,
         2,
         {"Command1"},
         40,
         30,
         40,
         2,
         false,
         kOnlyFold,
         false,
         true,
         false,
         {{kOpenNoMoney, "Слово неверно", MsgIcon::Information}}},
        {"two seats, money equal to the stake: opening leaves 0",
         30,
         30,
         40,
         2,
         {"Command1"},
         30,
         0,
         70,
         2,
         false,
         kNone,
         false,
         true,
         true,
         {}},
        {"two seats, stake 30, money 100, pot 80: clicks before the showdown do nothing",
         30,
         100,
         80,
         2,
         {"Command1", "Command1", "Command2"},
         30,
         70,
         110,
         2,
         false,
         kNone,
         false,
         true,
         true,
         {}},
    };
    for (const ActionCase& c : cases) {
        SCOPED_TRACE(c.what);
        testing::TestTable table(1, false);
        Game& g = table.game();
        // The controller has just handed the turn to the user.
        g.stav = c.stav;
        g.denmy = c.denmy;
        g.bank = c.bank;
        g.kolvo = c.kolvo;
        g.score = {20, 21, 22, 30};
        g.xod = 0;
        g.l_wm.visible = true;
        g.Frame1.visible = g.Shape2.visible = false;
        g.Command1.enabled = g.Command2.enabled = g.Command3.enabled = g.Command10.enabled = true;
        for (int k = 1; k <= 3; ++k) {
            g.pc1[k].left = 4000 + 1200 * k;
            g.pc1[k].top = 5500;
            g.pc1[k].picture = std::string(1, "kbp"[k - 1]) + "a";
        }
        g.command([] {});  // the display ticks that ran while the user looked at the table
        for (const char* name : c.clicks)
            EXPECT_TRUE(name == std::string("Enter") ? g.key(name) : g.click(name));

        EXPECT_EQ(g.stav, c.stavAfter);
        EXPECT_EQ(g.denmy, c.denmyAfter);
        EXPECT_EQ(g.bank, c.bankAfter);
        EXPECT_EQ(g.kolvo, c.kolvoAfter);
        EXPECT_EQ(g.xod, c.turnPassed ? 1 : 0);
        EXPECT_EQ(g.scheduler().enabled(g.Timer5), c.turnPassed);
        EXPECT_EQ((Buttons{g.Command1.enabled, g.Command2.enabled, g.Command3.enabled,
                           g.Command10.enabled}),
                  c.buttons);
        EXPECT_EQ(g.Frame1.visible, c.panel);
        EXPECT_EQ(g.Shape2.visible, c.panel);
        EXPECT_EQ(g.l_wm.visible, c.prompt);
        EXPECT_EQ(g.scheduler().armed(g.Timer25), c.showdown);
        std::vector<Box> boxes;
        for (const MessageBoxRequest& b : table.platform().boxes) {
            EXPECT_EQ(b.buttons, MsgButtons::Ok);
            boxes.push_back({b.text, b.title, b.icon});
        }
        EXPECT_EQ(boxes, c.boxes);
        // The money labels show the amounts at once.
        EXPECT_EQ(g.l_denmy.caption,
                  c.denmyAfter == 0 ? " $" : std::to_string(c.denmyAfter) + " $");
        EXPECT_EQ(g.l_bank.caption, std::to_string(c.bankAfter) + " $");

        const bool folded = std::string(c.clicks.back()) == "Command10";
        EXPECT_EQ(g.score[0], folded ? -4 : 20);
        for (int k = 1; k <= 3; ++k) {
            // A fold moves the cards back to the deal origin; they keep their faces.
            EXPECT_EQ(g.pc1[k].left, folded ? 10200 : 4000 + 1200 * k);
            EXPECT_EQ(g.pc1[k].top, folded ? 720 : 5500);
            EXPECT_EQ(g.pc1[k].picture, std::string(1, "kbp"[k - 1]) + "a");
        }
    }
}

}  // namespace
}  // namespace trimba
