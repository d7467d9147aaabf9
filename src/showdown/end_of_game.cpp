// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/game.h"

// The end of a game, checked before every deal: it ends when all opponents or the user can no
// longer pay the ante.

namespace trimba {

namespace {

constexpr Text kEndTitle = TRIMBA_TEXT("Messages", "Конец партии.");

void announce(Game& g, const std::string& text) {
    g.messageBox({text, g.text(kEndTitle), MsgButtons::Ok, MsgIcon::Information});
}

}  // namespace

bool Game::gameIsOver() {
    if (denc1 < 10 && denc2 < 10 && denc3 < 10) {
        m_scheduler.setEnabled(Timer28, false);
        denc1 = denc2 = denc3 = 0;
        bank = 0;
        m_observer->gameOver(true, tnow);
        sou1();
        announce(*this,
                 withArguments(text(TRIMBA_TEXT("Messages", "Вы выиграли партию за %1.")), {tnow}));
        record1();
        saverec();
        sendF2();
        return true;
    }
    if (denmy < 10) {
        bank = 0;
        m_scheduler.setEnabled(Timer28, false);
        m_observer->gameOver(false, tnow);
        sou3();
        announce(*this, text(TRIMBA_TEXT("Messages", "Увы, но вы проиграли в этой партии.")));
        sendF2();
        return true;
    }
    return false;
}

}  // namespace trimba
