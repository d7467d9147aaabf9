// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/game.h"

// What the user's action buttons do: call, raise by 10 or 20 through the stake panel, cancel
// the raise, and fold. Every completed action pays the whole current stake (nothing for a
// fold) and passes the turn to Трус.

namespace trimba {

namespace {

constexpr Text kWrongStake = TRIMBA_TEXT("Messages", "Ставка неверна");
// The user's turn is over: Трус speaks next.
void passTurn(Game& g) {
    g.xod = 1;
    g.scheduler().setEnabled(g.Timer5, true);
}

// A raise by `by` dollars from the stake panel.
void raise(Game& g, Money by) {
    if (!g.userMayRaise(by)) {
        g.messageBox(TRIMBA_TEXT("Messages", "У Вас мало денег."), kWrongStake, MsgButtons::Ok,
                     MsgIcon::Critical);
        return;
    }
    g.stav += by;
    g.bank += g.stav;
    g.denmy -= g.stav;
    g.Frame1.visible = false;
    g.Shape2.visible = false;
    g.l_wm.visible = false;
    passTurn(g);
}

}  // namespace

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
        leaveOnlyFold();
        return;
    }
    bank += stav;
    denmy -= stav;
    enableActionButtons(false);
    l_wm.visible = false;
    passTurn(*this);
}

void Game::Command2_Click() {
    enableActionButtons(false);
    Frame1.visible = true;
    Shape2.visible = true;
}

void Game::Command4_Click() {
    raise(*this, 10);
}

void Game::Command5_Click() {
    raise(*this, 20);
}

void Game::Command9_Click() {
    enableActionButtons(true);
    Shape2.visible = false;
    Frame1.visible = false;
}

void Game::Command10_Click() {
    enableActionButtons(false);
    leaveDeal(0);
    l_wm.visible = false;
    passTurn(*this);
}

}  // namespace trimba
