// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small helpers for the UTF-8 texts of the game.

#include <string>

namespace trimba {

// The first character of a UTF-8 text (all its bytes); "" for an empty text.
std::string firstCharacter(const std::string& text);
// The number of characters of a UTF-8 text.
std::size_t characterCount(const std::string& text);
// Lower case of ASCII and Russian letters; every other character stays.
std::string toLowerRussian(const std::string& text);
bool equalsIgnoringCase(const std::string& a, const std::string& b);

}  // namespace trimba
