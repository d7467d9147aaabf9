// SPDX-License-Identifier: GPL-3.0-or-later
#include "opponents/strategies.h"
#include "sim/user_policy.h"

namespace trimba::sim {

int strategyWordForUser(const Game& g) {
    const WordChoice choice = g.dum < kStrategy1Below[1]
                                  ? strategy1(g.denmy, g.stav, g.kolvo, g.dum)
                                  : strategy2(g.denmy, g.stav, g.kolvo, g.score[0], g.krug, g.dum);
    // With more than two seats in the deal an opening is chosen again, as the opponents do;
    // the strategies never choose it there, so a call stands in.
    if (choice.sl == kOpen && g.kolvo > 2) return kCall;
    return choice.sl;
}

}  // namespace trimba::sim
