// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small helpers for the UTF-8 texts of the game.

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace trimba {

// out = text, out of line: inlined into overwrite(), GCC 12 mistakes the library's assignment
// for an overlapping copy (a false -Wrestrict warning).
void assignText(std::string& out, std::string_view text);

// Copies n characters between texts that do not overlap. Up to 16 of them (a card's code, a
// picture's name) are copied by two moves of a fixed width that may overlap each other,
// without the call of the library's general copy that a loop would be turned into.
inline void copyChars(char* to, const char* from, std::size_t n) {
    const auto two = [to, from, n](auto width) {
        using Word = decltype(width);
        Word head;
        Word tail;
        std::memcpy(&head, from, sizeof(Word));
        std::memcpy(&tail, from + n - sizeof(Word), sizeof(Word));
        std::memcpy(to, &head, sizeof(Word));
        std::memcpy(to + n - sizeof(Word), &tail, sizeof(Word));
    };
    if (n >= 8 && n <= 16)
        two(std::uint64_t{});
    else if (n >= 4 && n < 8)
        two(std::uint32_t{});
    else if (n >= 2 && n < 4)
        two(std::uint16_t{});
    else if (n == 1)
        *to = *from;
    else if (n > 16)
        std::memcpy(to, from, n);
}

// Gives `out` the length of `text` when that can be done in place: shortened (the string
// does that inline). False when `out` is shorter and needs its general assignment.
inline bool fitLength(std::string& out, std::string_view text) {
    if (text.size() > out.size()) return false;
    if (text.size() < out.size()) out.resize(text.size());
    return true;
}

// Writes `text` over `out`: a card's code or a picture's name, rewritten every deal. A text
// no longer than the one it replaces is copied over in place, which is much cheaper than the
// general assignment.
inline void overwrite(std::string& out, std::string_view text) {
    if (!fitLength(out, text)) {
        assignText(out, text);
        return;
    }
    copyChars(out.data(), text.data(), text.size());
}
// The same from another string: a text that needs the general assignment gets the string's
// own, cheaper than the one from a view.
inline void overwrite(std::string& out, const std::string& text) {
    if (!fitLength(out, text)) {
        out = text;
        return;
    }
    copyChars(out.data(), text.data(), text.size());
}

// The first character of a UTF-8 text (all its bytes); "" for an empty text.
std::string firstCharacter(const std::string& text);
// The number of characters of a UTF-8 text.
std::size_t characterCount(const std::string& text);
// Lower case of ASCII and Russian letters; every other character stays.
std::string toLowerRussian(const std::string& text);
bool equalsIgnoringCase(const std::string& a, const std::string& b);

}  // namespace trimba
