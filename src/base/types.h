// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shared types of the game: seats, card codes and money.

#include <cstdint>
#include <string>
#include <string_view>

namespace trimba {

// A place at the table: 0 the user (bottom), 1 Трус (left), 2 Балбес (top), 3 Бывалый (right).
using Seat = int;
inline constexpr int kSeats = 4;

// Whole dollars. Held in 32 bits so that no sum of the game can overflow.
using Money = std::int32_t;

// A card: suit letter then rank letter ("ka", "c0"); the Joker is "hh".
using CardCode = std::string;

// The 21 card codes at the odd positions 1, 3, ..., 41 (1-based) of this string.
inline constexpr const char* kCardString = "kak0kjkqkkbab0bjbqbkhhpap0pjpqpkcac0cjcqck";
inline constexpr std::size_t kCardStringLength = 42;

// The code at a position (1, 3, ..., 41) of a code string: its two characters, or as many as
// the string has from there.
inline std::string_view codeAt(const std::string& cards, int position) {
    return std::string_view(cards).substr(static_cast<std::size_t>(position - 1), 2);
}

// True for one of the 21 codes of the deck.
bool isCardCode(const std::string& code);

}  // namespace trimba
