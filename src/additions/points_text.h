// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The points of a hand in words ("31 очко") and the table of every kind of hand that the
// rules window shows.

#include <array>
#include <string>
#include <vector>

#include "base/language.h"
#include "base/types.h"

namespace trimba {

class Game;

// The Russian form of a noun after the number n: `one` after 1, 21, 31 ... (not 11),
// `few` after 2..4, 22..24 ... (not 12..14), `many` after the rest.
const char* russianPlural(long long n, const char* one, const char* few, const char* many);

// "21 очко", "22 очка", "30 очков".
std::string pointsText(int points);
// The same in the game's language.
std::string pointsText(int points, const Game& game);

// One kind of hand: what it holds, what it is worth and a hand of that kind.
struct HandKind {
    int points;
    Text description;
    std::array<const char*, 3> example;
};

// Every kind of hand, from the lowest points to the highest.
const std::vector<HandKind>& handKinds();

// How many of the 1330 possible hands are worth `points`.
int handsWorth(int points);

}  // namespace trimba
