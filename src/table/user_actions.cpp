// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/game.h"

// What the user's action buttons do: call, raise by 10 or 20 through the stake panel, cancel
// the raise, and fold. Every completed action pays the whole current stake (nothing for a
// fold) and passes the turn to Трус.

namespace trimba {

namespace {

constexpr Text kWrongStake = TRIMBA_TEXT("Messages", "Ставка неверна");
constexpr int kDealOriginLeft = 10200;
constexpr int kDealOriginTop = 720;

// Disables (or enables) the four action buttons.
void setActionButtons(Game& g, bool enabled) {
    g.Command1.enabled = enabled;
    g.Command2.enabled = enabled;
    g.Command3.enabled = enabled;
    g.Command10.enabled = enabled;
}

// The user's turn is over: Трус speaks next.
void passTurn(Game& g) {
    g.xod = 1;
    g.scheduler().setEnabled(g.Timer5, true);
}

// A raise by `by` dollars from the stake panel.
void raise(Game& g, Money by) {
    if (g.stav + by > g.denmy) {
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

void Game::Command3_Click() {
    if (stav > denmy) {
        messageBox(TRIMBA_TEXT("Messages",
                               "У Вас меньше денег, чем установленная ставка. "
                               "Рекомендуется уйти в пас."),
                   kWrongStake, MsgButtons::Ok, MsgIcon::Critical);
        Command1.enabled = false;
        Command2.enabled = false;
        Command3.enabled = false;
        return;
    }
    bank += stav;
    denmy -= stav;
    setActionButtons(*this, false);
    l_wm.visible = false;
    passTurn(*this);
}

void Game::Command2_Click() {
    setActionButtons(*this, false);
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
    setActionButtons(*this, true);
    Shape2.visible = false;
    Frame1.visible = false;
}

void Game::Command10_Click() {
    setActionButtons(*this, false);
    score[0] = -4;
    --kolvo;
    l_wm.visible = false;
    for (int k = 1; k <= 3; ++k) {
        pc1[k].left = kDealOriginLeft;
        pc1[k].top = kDealOriginTop;
    }
    passTurn(*this);
}

}  // namespace trimba
