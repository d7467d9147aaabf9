// SPDX-License-Identifier: GPL-3.0-or-later
#include "opponents/strategies.h"
#include "table/game.h"

// What the user's action buttons do: call, raise by 10 or 20 through the stake panel, cancel
// the raise, and fold. Every completed action pays the whole current stake (nothing for a
// fold) and passes the turn to Трус.

namespace trimba {

namespace {

// Shared by both refusals, that of a raise and that of a call.
constexpr Text kWrongStake = TRIMBA_TEXT("Messages", "Ставка неверна");

}  // namespace

// Seat 1 always follows the user. Timer5_Timer switched Timer5 off when it gave the user the turn,
// so without switching it on again the betting would stop here. If seat 1 is out, the next tick
// skips it.
void Game::passTurn() {
    xod = 1;
    m_scheduler.setEnabled(Timer5, true);
}

// The check precedes any change: a refused raise leaves stake, pot and money as they were and the
// panel open, so the user can pick a smaller raise or cancel.
void Game::raiseBy(Money by) {
    if (!userMayRaise(by)) {
        messageBox(TRIMBA_TEXT("Messages", "У Вас мало денег."), kWrongStake, MsgButtons::Ok,
                   MsgIcon::Critical);
        return;
    }
    // The stake grows first, because the user pays the whole new stake and not only the
    // difference. With stav 20, denmy 100 and a raise of 10, stav becomes 30, bank gains 30 and
    // denmy drops to 70.
    stav += by;
    bank += stav;
    denmy -= stav;
    const int word = by == 10 ? kRaise10 : kRaise20;
    m_observer->spoke(0, word, wordFor(word), stav);
    Frame1.visible = false;
    Shape2.visible = false;
    l_wm.visible = false;
    passTurn();
}

bool Game::userMayCall() const {
    return stav <= denmy;
}

bool Game::userMayRaise(Money by) const {
    return stav + by <= denmy;
}

void Game::enableActionButtons(bool enabled) {
    for (Control* button : {&Command1, &Command2, &Command3, &Command10})
        button->enabled = enabled;
}

void Game::leaveOnlyFold() {
    for (Control* button : {&Command1, &Command2, &Command3})
        button->enabled = false;
}

void Game::Command3_Click() {
    if (!userMayCall()) {
        messageBox(TRIMBA_TEXT("Messages",
                               "У Вас меньше денег, чем установленная ставка. "
                               "Рекомендуется уйти в пас."),
                   kWrongStake, MsgButtons::Ok, MsgIcon::Critical);
        // The turn is not passed: the user keeps it with only the fold button, Command10,
        // untouched.
        leaveOnlyFold();
        return;
    }
    bank += stav;
    denmy -= stav;
    m_observer->spoke(0, kCall, wordFor(kCall), stav);
    enableActionButtons(false);
    l_wm.visible = false;
    passTurn();
}

// Only opens the panel; no money moves yet. The action buttons are off so that the user cannot
// call or fold with a raise half chosen.
void Game::Command2_Click() {
    enableActionButtons(false);
    Frame1.visible = true;
    Shape2.visible = true;
}

void Game::Command4_Click() {
    raiseBy(10);
}

void Game::Command5_Click() {
    raiseBy(20);
}

void Game::Command9_Click() {
    enableActionButtons(true);
    Shape2.visible = false;
    Frame1.visible = false;
}

void Game::Command10_Click() {
    enableActionButtons(false);
    // The seat leaves the deal before the observer is told, so an observer reading the game's
    // state already finds the user out.
    leaveDeal(0);
    m_observer->spoke(0, kFold, wordFor(kFold), 0);
    l_wm.visible = false;
    passTurn();
}

}  // namespace trimba
