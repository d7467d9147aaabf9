// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/money_format.h"

#include <cstdint>

namespace trimba {

std::string formatMoney(Money amount) {
    std::string text;
    formatMoneyInto(text, amount);
    return text;
}

void formatMoneyInto(std::string& out, Money amount) {
    // Written from the end: the digits (none for zero), then " $".
    char text[16];
    char* begin = text + sizeof text;
    *--begin = '$';
    *--begin = ' ';
    // In unsigned arithmetic, so that the most negative amount has its digits too.
    const bool negative = amount < 0;
    std::uint32_t left =
        negative ? 0u - static_cast<std::uint32_t>(amount) : static_cast<std::uint32_t>(amount);
    while (left != 0) {
        *--begin = static_cast<char>('0' + left % 10);
        left /= 10;
    }
    if (negative) *--begin = '-';
    out.assign(begin, text + sizeof text);
}

}  // namespace trimba
