// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/money_format.h"

#include <charconv>

namespace trimba {

std::string formatMoney(Money amount) {
    std::string text;
    formatMoneyInto(text, amount);
    return text;
}

void formatMoneyInto(std::string& out, Money amount) {
    char text[16];
    char* end = text;
    if (amount != 0) end = std::to_chars(text, text + sizeof text - 2, amount).ptr;
    *end++ = ' ';
    *end++ = '$';
    out.assign(text, end);
}

}  // namespace trimba
