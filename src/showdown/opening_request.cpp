// SPDX-License-Identifier: GPL-3.0-or-later
#include "opponents/strategies.h"
#include "table/game.h"

// The user asks for the cards to be opened: allowed with at most two seats in the deal, free
// when the user is the only one left, otherwise for one more stake.

namespace trimba {

namespace {

constexpr Text kWrongWord = TRIMBA_TEXT("Messages", "Слово неверно");

}  // namespace

bool Game::userMayOpen() const {
    return kolvo == 1 || (kolvo <= 2 && stav <= denmy);
}

void Game::Command1_Click() {
    // Once the opening is accepted, no second click may pay or raise before the showdown.
    if (kolvo == 1) {
        enableActionButtons(false);
        m_observer->spoke(0, kOpen, wordFor(kOpen), 0);
        m_scheduler.request(Timer25);
        return;
    }
    if (kolvo > 2) {
        messageBox(
            TRIMBA_TEXT("Messages", "Вскрываться нельзя. Должно остяться только два игрока."),
            kWrongWord, MsgButtons::Ok, MsgIcon::Information);
        return;
    }
    if (stav > denmy) {
        messageBox(TRIMBA_TEXT("Messages", "Вскрываться нельзя. У Вас мало денег. Уходите в пас."),
                   kWrongWord, MsgButtons::Ok, MsgIcon::Information);
        leaveOnlyFold();
        return;
    }
    enableActionButtons(false);
    denmy -= stav;
    bank += stav;
    m_observer->spoke(0, kOpen, wordFor(kOpen), stav);
    rewriteMoneyLabels();
    m_scheduler.request(Timer25);
}

}  // namespace trimba
