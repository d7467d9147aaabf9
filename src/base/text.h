// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small helpers for the UTF-8 texts of the game.

#include <string>
#include <string_view>

namespace trimba {

// out = text, out of line: inlined into overwrite(), GCC 12 mistakes the library's assignment
// for an overlapping copy (a false -Wrestrict warning).
void assignText(std::string& out, std::string_view text);

// Writes `text` over `out`: a card's code or a picture's name, rewritten every deal. A text
// as long as the one it replaces is copied over in place, which is much cheaper than the
// general assignment.
inline void overwrite(std::string& out, std::string_view text) {
    if (out.size() != text.size()) {
        assignText(out, text);
        return;
    }
    for (std::size_t i = 0; i < text.size(); ++i)
        out[i] = text[i];
}
// The same from another string: a text of another length is copied by the string's own
// assignment, cheaper than the general one.
inline void overwrite(std::string& out, const std::string& text) {
    if (out.size() != text.size()) {
        out = text;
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
