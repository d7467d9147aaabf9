#include "base/money_format.h"
#include "table/game.h"

namespace trimba {

void Game::rewriteMoneyLabels() {
    l_bank.caption = formatMoney(bank);
    l_denmy.caption = formatMoney(denmy);
    l_denc1.caption = formatMoney(denc1);
    l_denc2.caption = formatMoney(denc2);
    l_denc3.caption = formatMoney(denc3);
    l_stavka.caption = formatMoney(stav);
}

}  // namespace trimba
