// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a simulation plays the user's seat when the table waits for the user.

#include "base/random.h"
#include "sim/simulate.h"
#include "table/game.h"

namespace trimba::sim {

// Moves the user's seat by the policy, pressing the table's buttons as a person would. Only
// moves the game allows are made; an action the buttons do not offer is never tried.
void actForUser(Game& g, UserPolicy policy, Random& random);

// The word code the opponents' own choice gives for the user's seat: Strategia1 when dum is
// below Трус's threshold, else Strategia2, with the user's money, hand and lap.
int strategyWordForUser(const Game& g);

}  // namespace trimba::sim
