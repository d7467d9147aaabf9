// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/text.h"
#include "table/game.h"

// The decorations of the table: the two-frame icon animation, the wall clock and date, and
// the game clock that tells how long the current game has lasted.

namespace trimba {

void Game::Timer26_Timer() {
    ++rico;
    if (rico % 2 == 0) {
        iconFrame = Ico[1].picture;
        rico = 0;
    } else {
        iconFrame = Ico[0].picture;
    }
    Image8.picture = iconFrame;
    decorateOpenWindows();
}

void Game::Timer27_Timer() {
    const WallTime now = m_clock.wallNow();
    Lbl_time.caption = formatTimeOfDay(now);
    Lbl_date.caption = formatDate(now);
    decorateOpenWindows();
}

// The time since the game began on the steady clock, so a game across midnight counts on.
void Game::Timer28_Timer() {
    // Written over in place: the text keeps its length for hours.
    overwrite(tnow, formatElapsed(m_clock.steadyMs() - gameStart));
    overwrite(l_timer.caption, tnow);
}

}  // namespace trimba
