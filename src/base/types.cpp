// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/types.h"

namespace trimba {

bool isCardCode(const std::string& code) {
    // The codes of kCardString: the Joker "hh", and an ace, ten, jack, queen or king of the
    // four suits k, b, p, c.
    if (code.size() != 2) return false;
    const char suit = code[0];
    const char rank = code[1];
    if (suit == 'h') return rank == 'h';
    const bool suited = suit == 'k' || suit == 'b' || suit == 'p' || suit == 'c';
    return suited && (rank == 'a' || rank == '0' || rank == 'j' || rank == 'q' || rank == 'k');
}

}  // namespace trimba
