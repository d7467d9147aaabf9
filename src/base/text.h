// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small helpers for the UTF-8 texts of the game.

#include <string>
#include <string_view>

namespace trimba {

// Writes `text` over `out`: a card's code or a picture's name, rewritten every deal. A text
// as long as the one it replaces is copied over in place, which is much cheaper than the
// general assignment.
inline void overwrite(std::string& out, std::string_view text) {
    if (out.size() != text.size()) {
        out.assign(text);
        return;
    }
    for (std::size_t i = 0; i < text.size(); ++i)
        out[i] = text[i];
}

// The first character of a UTF-8 text (all its bytes); "" for an empty text.
std::string firstCharacter(const std::string& text);
// The number of characters of a UTF-8 text.
std::size_t characterCount(const std::string& text);
// Lower case of ASCII and Russian letters; every other character stays.
std::string toLowerRussian(const std::string& text);
bool equalsIgnoringCase(const std::string& a, const std::string& b);

}  // namespace trimba
