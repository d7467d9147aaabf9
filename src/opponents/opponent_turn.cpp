// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/timing.h"
#include "opponents/strategies.h"
#include "table/game.h"

// The turn of a computer opponent: it chooses a word, says it on its label, moves the money,
// folds or opens, pauses until the clock's next whole second, and passes the turn on.

namespace trimba {

namespace {

TimerId turnTimer(const Game& g, Seat s) {
    return s == 1 ? g.Timer6 : s == 2 ? g.Timer7 : g.Timer8;
}

}  // namespace

void Game::opponentTurn(Seat seat) {
    m_scheduler.setEnabled(Timer5, false);
    m_scheduler.setInterval(turnTimer(*this, seat), 0);

    // The strategies open only with at most two seats in the deal, so one choice stands.
    moverMoney = money(seat);
    if (dum < kStrategy1Below[seat])
        Strategia1();
    else
        Strategia2();

    // An opponent that cannot pay the stake does not open: it folds.
    if (money(seat) < stav && sl == kOpen) {
        sl = kFold;
        slovo = wordFor(kFold);
    }

    sayWord(seat);

    bank += stav;
    money(seat) -= stav;

    if (sl == kOpen) {
        // Opening costs a second stake.
        money(seat) -= stav;
        bank += stav;
        rewriteMoneyLabels();
        m_scheduler.request(Timer25);
    }

    if (sl == kFold) {
        // A fold costs nothing: the stake comes back.
        bank -= stav;
        money(seat) += stav;
        leaveDeal(seat);
    }

    const Money paid = sl == kFold ? 0 : sl == kOpen ? 2 * stav : stav;
    m_observer->spoke(seat, sl, slovo, paid);

    // The pause: the word stays on the label until the clock's next whole second. Nothing
    // else of the game runs meanwhile.
    m_pausedSeat = seat;
    beginLastingStep();
    m_scheduler.setInterval(pauseEnd, timing::kPauseUnit - m_clock.wallNow().millisecond);
}

void Game::endOfPause() {
    m_scheduler.setInterval(pauseEnd, 0);
    const Seat seat = m_pausedSeat;
    xod = nextSeat(seat);
    Control& label = wordLabel(seat);
    writeText(label.caption, wordLabelCaption(seat));
    label.visible = false;
    sl = 0;
    m_scheduler.setEnabled(Timer5, true);
    endLastingStep();
}

}  // namespace trimba
