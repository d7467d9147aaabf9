// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/language.h"

namespace trimba {

// Goes through the pattern once, so a "%1" inside an inserted value is not replaced again. Only
// one digit is read: "%12" is the first value followed by "2".
std::string withArguments(const std::string& pattern, std::initializer_list<std::string> values) {
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        const std::size_t n = static_cast<std::size_t>(next - '1');
        if (pattern[i] == '%' && next >= '1' && next <= '9' && n < values.size()) {
            out += values.begin()[n];
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

}  // namespace trimba
