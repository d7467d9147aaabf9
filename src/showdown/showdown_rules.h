// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Who takes the pot at a showdown: a pure function from the four seats' scores (points of a
// hand, or a seat's negative out-of-the-deal marker) to the outcome.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "base/language.h"
#include "base/types.h"

namespace trimba {

// The sound that announces the result.
enum class ShowdownSound {
    Trimba,        // a split of the pot ("5.dll", sou5)
    UserWins,      // the user takes the pot ("2.dll", sou1)
    OpponentWins,  // an opponent takes the pot ("7.dll", sou7)
};

struct ShowdownOutcome {
    std::vector<Seat> winners;  // the seats that share the pot, in seat order (1 to 4 of them)
    std::string text;           // the result message, leading blanks included
    ShowdownSound sound = ShowdownSound::OpponentWins;
    Seat nextXod = 0;  // the first speaker of the next deal
};

// How a text reads in the game's language.
using Translate = std::function<std::string(const Text& text)>;

// The best score takes the pot; two equal best scores split it ("ТРИМБА"). Three or four
// equal best scores, which a showdown of one or two seats never meets, share the pot as well.
// The result's text is put together from texts that `translate` gives in the game's language.
// Without it, the text is the game's own.
ShowdownOutcome decideShowdown(const std::array<int, kSeats>& score,
                               const Translate& translate = {});

// What each winner receives of the pot: an equal whole share (an odd dollar stays unpaid).
Money shareOfPot(Money bank, int winners);

}  // namespace trimba
