// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/money_format.h"

namespace trimba {

std::string formatMoney(Money amount) {
    if (amount == 0) return " $";
    return std::to_string(amount) + " $";
}

}  // namespace trimba
