// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The money display pattern "# $": digits without grouping, a blank, the dollar sign;
// zero shows no digit at all (" $").

#include <string>

#include "base/types.h"

namespace trimba {

std::string formatMoney(Money amount);

}  // namespace trimba
