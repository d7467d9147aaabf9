// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/money_format.h"
#include "table/game.h"

// The six money labels: the pot, the four seats and the stake, in the display tick's order.

namespace trimba {

void Game::rewriteMoneyLabels() {
    showMoney(true);
}

void Game::showMoney(bool rewriteAll) {
    const std::array<Money, 6> values = {bank, denmy, denc1, denc2, denc3, stav};
    const std::array<Control*, 6> labels = {&l_bank,  &l_denmy, &l_denc1,
                                            &l_denc2, &l_denc3, &l_stavka};
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (rewriteAll || values[i] != m_shownMoney[i]) {
            m_shownMoney[i] = values[i];
            labels[i]->caption = formatMoney(values[i]);
        }
    }
}

}  // namespace trimba
