// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/types.h"

#include <string_view>

namespace trimba {

bool isCardCode(const std::string& code) {
    if (code.size() != 2) return false;
    const std::string_view all(kCardString);
    for (std::size_t pos = 0; pos + 1 < all.size(); pos += 2) {
        if (all.substr(pos, 2) == code) return true;
    }
    return false;
}

}  // namespace trimba
