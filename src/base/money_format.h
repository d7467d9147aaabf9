// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The money display pattern "# $": digits without grouping, a blank, the dollar sign;
// zero shows no digit at all (" $").

#include <string>

#include "base/types.h"

namespace trimba {

std::string formatMoney(Money amount);
// Writes the same text into `out`, reusing its storage (a label rewritten on every change).
void formatMoneyInto(std::string& out, Money amount);

}  // namespace trimba
