// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/money_format.h"
#include "table/game.h"

// The six money labels: the pot, the four seats and the stake, in the display tick's order.

namespace trimba {

void Game::rewriteMoneyLabels() {
    showMoney(true);
}

void Game::showMoney(bool rewriteAll) {
    if (!m_setup.moneyLabels) return;
    auto show = [this, rewriteAll](std::size_t i, Money value, Control& label) {
        if (!rewriteAll && value == m_shownMoney[i]) return;
        m_shownMoney[i] = value;
        formatMoneyInto(label.caption, value);
    };
    show(0, bank, l_bank);
    show(1, denmy, l_denmy);
    show(2, denc1, l_denc1);
    show(3, denc2, l_denc2);
    show(4, denc3, l_denc3);
    show(5, stav, l_stavka);
}

}  // namespace trimba
