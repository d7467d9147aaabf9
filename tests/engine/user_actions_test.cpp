// SPDX-License-Identifier: GPL-3.0-or-later
// The user's buttons on his turn: call, raise through the stake panel, cancel, fold and the
// request to open, with their refusals.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/test_table.h"

namespace trimba {
namespace {

// Runs the user's buttons through a list of cases, one press sequence each. An ActionCase holds
// the money as the turn begins, the presses in order and everything expected afterwards. For each
// case the test builds a fresh table, writes the starting state straight into the game's fields,
// sends the presses and compares the result. Boxes and button states are compared as whole values,
// so a missing, extra or reordered message box fails the case as surely as a wrong text.
struct Box {
    std::string text, title;
    MsgIcon icon;
    bool operator==(const Box&) const = default;
};

// The order of the members matters: the constants below and the value built from the game's
// controls both fill them by position, with the fold last.
struct Buttons {
    bool open, raise, call, fold;  // Command1, Command2, Command3, Command10
    bool operator==(const Buttons&) const = default;
};

// The fields of the table that an action reads and changes.
struct TableMoney {
    // The stake, the user's money and the pot. A payment moves the stake from `denmy` to `bank`,
    // so their sum stays the same: with 25 and 40, a raise to 20 leaves 5 and 60, again 65.
    Money stav = 0, denmy = 0, bank = 0;
    // How many are still in the deal. A fold takes one off, and a request to open depends on it: 3
    // is refused, 2 must pay the stake, 1 opens for nothing.
    int kolvo = 0;
};

// One press sequence with its expected outcome. The members are named in the initializers below,
// which must keep the order of declaration here.
struct ActionCase {
    const char* what;
    TableMoney before;  // the table as the user's turn begins
    // Names of the controls to press, in order; "Enter" is sent as a key instead. The list must
    // not be empty, because the last entry decides whether the case is checked as a fold.
    std::vector<const char*> clicks;
    // Expected afterwards.
    TableMoney after;
    // False after a successful opening too: the turn then stays with the user while the showdown
    // waits on its timer.
    bool turnPassed;  // xod 1 and the controller running again
    Buttons buttons;
    bool panel;   // Frame1 and Shape2 shown
    bool prompt;  // l_wm shown
    // Means only that Timer25 is armed. The showdown itself is not run, so the amounts are those
    // just after the presses.
    bool showdown;
    // In the order they appeared. An empty list demands that no box was shown at all.
    std::vector<Box> boxes;
};

// The texts are compared character by character with what the game shows, so a change of wording
// has to be made in both places.
const char* const kCallRefused =
    "У Вас меньше денег, чем установленная ставка. Рекомендуется уйти в пас.";
const char* const kOpenTwoPlayers = "Вскрываться нельзя. Должно остяться только два игрока.";
const char* const kOpenNoMoney = "Вскрываться нельзя. У Вас мало денег. Уходите в пас.";

constexpr Buttons kAll{true, true, true, true};
constexpr Buttons kNone{false, false, false, false};
// What is left once a call or an opening was refused for lack of money: no other action could be
// paid for.
constexpr Buttons kOnlyFold{false, false, false, true};

TEST(UserActions, PayTheWholeStakeOrRefuseWithAMessage) {
    // Shared by the cases in which a raise costs more than the user has. With stake 10 and money
    // 15, +10 $ would need 20, so it is refused and the stake must still be 10 afterwards.
    const Box raiseRefused{"У Вас мало денег.", "Ставка неверна", MsgIcon::Critical};
    // The amounts sit on the limits where they can: money equal to the stake must be enough and
    // leave 0, while a stake of 40 against 30 is refused. After a refusal neither the money nor
    // the pot may have moved.
    const ActionCase cases[] = {
        {.what = "a call of the whole money leaves 0",
         .before = {.stav = 10, .denmy = 10, .bank = 40, .kolvo = 4},
         .clicks = {"Command3"},
         .after = {.stav = 10, .denmy = 0, .bank = 50, .kolvo = 4},
         .turnPassed = true,
         .buttons = kNone,
         .panel = false,
         .prompt = false,
         .showdown = false,
         .boxes = {}},
        {.what = "a call pays the raised stake, not a difference",
         .before = {.stav = 30, .denmy = 100, .bank = 40, .kolvo = 3},
         .clicks = {"Command3"},
         .after = {.stav = 30, .denmy = 70, .bank = 70, .kolvo = 3},
         .turnPassed = true,
         .buttons = kNone,
         .panel = false,
         .prompt = false,
         .showdown = false,
         .boxes = {}},
        {.what = "Enter presses the call",
         .before = {.stav = 10, .denmy = 100, .bank = 40, .kolvo = 4},
         .clicks = {"Enter"},
         .after = {.stav = 10, .denmy = 90, .bank = 50, .kolvo = 4},
         .turnPassed = true,
         .buttons = kNone,
         .panel = false,
         .prompt = false,
         .showdown = false,
         .boxes = {}},
        {.what = "a call above the money leaves only the fold",
         .before = {.stav = 40, .denmy = 30, .bank = 40, .kolvo = 4},
         .clicks = {"Command3"},
         .after = {.stav = 40, .denmy = 30, .bank = 40, .kolvo = 4},
         .turnPassed = false,
         .buttons = kOnlyFold,
         .panel = false,
         .prompt = true,
         .showdown = false,
         .boxes = {{kCallRefused, "Ставка неверна", MsgIcon::Critical}}},
        {.what = "the raise only opens the panel",
         .before = {.stav = 10, .denmy = 100, .bank = 40, .kolvo = 4},
         .clicks = {"Command2"},
         .after = {.stav = 10, .denmy = 100, .bank = 40, .kolvo = 4},
         .turnPassed = false,
         .buttons = kNone,
         .panel = true,
         .prompt = true,
         .showdown = false,
         .boxes = {}},
        {.what = "+10 $ raises the stake, then pays all of it",
         .before = {.stav = 10, .denmy = 25, .bank = 40, .kolvo = 4},
         .clicks = {"Command2", "Command4"},
         .after = {.stav = 20, .denmy = 5, .bank = 60, .kolvo = 4},
         .turnPassed = true,
         .buttons = kNone,
         .panel = false,
         .prompt = false,
         .showdown = false,
         .boxes = {}},
        {.what = "+20 $ of the whole money leaves 0",
         .before = {.stav = 10, .denmy = 30, .bank = 40, .kolvo = 4},
         .clicks = {"Command2", "Command5"},
         .after = {.stav = 30, .denmy = 0, .bank = 70, .kolvo = 4},
         .turnPassed = true,
         .buttons = kNone,
         .panel = false,
         .prompt = false,
         .showdown = false,
         .boxes = {}},
        {.what = "+10 $ refused keeps the panel open",
         .before = {.stav = 10, .denmy = 15, .bank = 40, .kolvo = 4},
         .clicks = {"Command2", "Command4"},
         .after = {.stav = 10, .denmy = 15, .bank = 40, .kolvo = 4},
         .turnPassed = false,
         .buttons = kNone,
         .panel = true,
         .prompt = true,
         .showdown = false,
         .boxes = {raiseRefused}},
        {.what = "after a refused +20 $ the user may take +10 $",
         .before = {.stav = 10, .denmy = 25, .bank = 40, .kolvo = 4},
         .clicks = {"Command2", "Command5", "Command4"},
         .after = {.stav = 20, .denmy = 5, .bank = 60, .kolvo = 4},
         .turnPassed = true,
         .buttons = kNone,
         .panel = false,
         .prompt = false,
         .showdown = false,
         .boxes = {raiseRefused}},
        {.what = "cancel after a refusal gives the four buttons back",
         .before = {.stav = 10, .denmy = 15, .bank = 40, .kolvo = 4},
         .clicks = {"Command2", "Command4", "Command9"},
         .after = {.stav = 10, .denmy = 15, .bank = 40, .kolvo = 4},
         .turnPassed = false,
         .buttons = kAll,
         .panel = false,
         .prompt = true,
         .showdown = false,
         .boxes = {raiseRefused}},
        {.what = "a fold pays nothing and leaves the deal",
         .before = {.stav = 10, .denmy = 100, .bank = 40, .kolvo = 4},
         .clicks = {"Command10"},
         .after = {.stav = 10, .denmy = 100, .bank = 40, .kolvo = 3},
         .turnPassed = true,
         .buttons = kNone,
         .panel = false,
         .prompt = false,
         .showdown = false,
         .boxes = {}},
        {.what = "alone in the deal, opening is free even without money",
         .before = {.stav = 20, .denmy = 5, .bank = 90, .kolvo = 1},
         .clicks = {"Command1"},
         .after = {.stav = 20, .denmy = 5, .bank = 90, .kolvo = 1},
         .turnPassed = false,
         .buttons = kNone,
         .panel = false,
         .prompt = true,
         .showdown = true,
         .boxes = {}},
        {.what = "three seats: only the two-players refusal, even without money",
         .before = {.stav = 40, .denmy = 30, .bank = 40, .kolvo = 3},
         .clicks = {"Command1"},
         .after = {.stav = 40, .denmy = 30, .bank = 40, .kolvo = 3},
         .turnPassed = false,
         .buttons = kAll,
         .panel = false,
         .prompt = true,
         .showdown = false,
         .boxes = {{kOpenTwoPlayers, "Слово неверно", MsgIcon::Information}}},
        {.what = "two seats without money for the stake: only the fold is left",
         .before = {.stav = 40, .denmy = 30, .bank = 40, .kolvo = 2},
         .clicks = {"Command1"},
         .after = {.stav = 40, .denmy = 30, .bank = 40, .kolvo = 2},
         .turnPassed = false,
         .buttons = kOnlyFold,
         .panel = false,
         .prompt = true,
         .showdown = false,
         .boxes = {{kOpenNoMoney, "Слово неверно", MsgIcon::Information}}},
        {.what = "two seats, money equal to the stake: opening leaves 0",
         .before = {.stav = 30, .denmy = 30, .bank = 40, .kolvo = 2},
         .clicks = {"Command1"},
         .after = {.stav = 30, .denmy = 0, .bank = 70, .kolvo = 2},
         .turnPassed = false,
         .buttons = kNone,
         .panel = false,
         .prompt = true,
         .showdown = true,
         .boxes = {}},
        {.what = "two seats, stake 30, money 100, pot 80: clicks before the showdown do nothing",
         .before = {.stav = 30, .denmy = 100, .bank = 80, .kolvo = 2},
         .clicks = {"Command1", "Command1", "Command2"},
         .after = {.stav = 30, .denmy = 70, .bank = 110, .kolvo = 2},
         .turnPassed = false,
         .buttons = kNone,
         .panel = false,
         .prompt = true,
         .showdown = true,
         .boxes = {}},
    };
    for (const ActionCase& c : cases) {
        // Names the case in every failure below; the checks do not stop the loop, so the remaining
        // cases still run.
        SCOPED_TRACE(c.what);
        testing::TestTable table(1, false);
        Game& g = table.game();
        // The controller has just handed the turn to the user.
        g.stav = c.before.stav;
        g.denmy = c.before.denmy;
        g.bank = c.before.bank;
        g.kolvo = c.before.kolvo;
        // Only the first score, the user's, is checked later. It starts at 20 so that the -4 set
        // by a fold can be told from a score left alone.
        g.score = {20, 21, 22, 30};
        g.xod = 0;
        g.l_wm.visible = true;
        // The panel starts hidden, so that finding it shown at the end proves that a press opened
        // it.
        g.Frame1.visible = g.Shape2.visible = false;
        g.Command1.enabled = g.Command2.enabled = g.Command3.enabled = g.Command10.enabled = true;
        // The three cards get places of their own, left 5200, 6400 and 7600, all away from the
        // deal origin, and the faces "ka", "ba" and "pa". A card that was moved, swapped or
        // cleared by mistake then shows up in the checks at the end.
        for (int k = 1; k <= 3; ++k) {
            g.pc1[k].left = 4000 + 1200 * k;
            g.pc1[k].top = 5500;
            g.pc1[k].picture = std::string(1, "kbp"[k - 1]) + "a";
        }
        g.command([] {});  // the display ticks that ran while the user looked at the table
        // Each press must report true, even one that changes nothing: in the last case Command1
        // and Command2 are pressed again after the opening, and the pot must still grow by 30
        // once, from 80 to 110.
        for (const char* name : c.clicks)
            EXPECT_TRUE(name == std::string("Enter") ? g.key(name) : g.click(name));

        EXPECT_EQ(g.stav, c.after.stav);
        EXPECT_EQ(g.denmy, c.after.denmy);
        EXPECT_EQ(g.bank, c.after.bank);
        EXPECT_EQ(g.kolvo, c.after.kolvo);
        // The passing of the turn is checked from two sides, since a changed `xod` without the
        // running Timer5 would leave the game standing still.
        EXPECT_EQ(g.xod, c.turnPassed ? 1 : 0);
        EXPECT_EQ(g.scheduler().enabled(g.Timer5), c.turnPassed);
        EXPECT_EQ((Buttons{g.Command1.enabled, g.Command2.enabled, g.Command3.enabled,
                           g.Command10.enabled}),
                  c.buttons);
        // Frame1 and Shape2 are checked apart, so that hiding or showing one without the other
        // fails.
        EXPECT_EQ(g.Frame1.visible, c.panel);
        EXPECT_EQ(g.Shape2.visible, c.panel);
        EXPECT_EQ(g.l_wm.visible, c.prompt);
        EXPECT_EQ(g.scheduler().armed(g.Timer25), c.showdown);
        std::vector<Box> boxes;
        for (const MessageBoxRequest& b : table.platform().boxes) {
            // Checked here because Box has no member for the buttons: each box in these cases
            // offers just OK.
            EXPECT_EQ(b.buttons, MsgButtons::Ok);
            boxes.push_back({b.text, b.title, b.icon});
        }
        EXPECT_EQ(boxes, c.boxes);
        // The money labels show the amounts at once.
        EXPECT_EQ(g.l_denmy.caption,
                  c.after.denmy == 0 ? " $" : std::to_string(c.after.denmy) + " $");
        EXPECT_EQ(g.l_bank.caption, std::to_string(c.after.bank) + " $");

        // Taken from the last press, so a fold has to be the final entry of its case.
        const bool folded = std::string(c.clicks.back()) == "Command10";
        EXPECT_EQ(g.score[0], folded ? -4 : 20);
        // After any action but a fold the cards must lie exactly where they were put above.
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
