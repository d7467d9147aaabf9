// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/game.h"

// The betting turn controller: every tick it gives the turn to the seat in `xod`, skips a
// seat that is out of the deal, or opens the cards for the last seat left in it.

namespace trimba {

void Game::Timer5_Timer() {
    const Seat s = xod;

    // Every other seat is out: the last one left opens.
    bool othersOut = true;
    for (Seat other = 0; other < kSeats; ++other)
        if (other != s && score[other] >= 0) othersOut = false;
    if (othersOut) {
        if (s == 0) {
            // Only the open button is left to the user; the controller keeps polling.
            enableActionButtons(false);
            Command1.enabled = true;
        } else {
            slovo = "Вскрываюсь.";
            sl = 4;
            m_observer->spoke(s, sl, slovo, 0);
            m_scheduler.request(Timer25);
        }
        return;
    }

    // A lap is counted whenever the turn comes to the first speaker, in the deal or not.
    if (xod1 == s) ++krug;

    if (score[s] == outOfDealMark(s)) {
        xod = nextSeat(s);
        return;
    }

    wordLabel(s).visible = true;
    if (s == 0) {
        enableActionButtons(true);
        m_scheduler.setEnabled(Timer5, false);
    } else {
        const TimerId turns[] = {Timer6, Timer7, Timer8};
        m_scheduler.request(turns[s - 1]);
    }
}

}  // namespace trimba
