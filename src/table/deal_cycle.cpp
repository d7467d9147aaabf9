// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/text.h"
#include "base/timing.h"
#include "table/game.h"

// The deal cycle: the steps every deal goes through, each run by a timer of the table, and
// the timers themselves. One step asks for the next; the cycle runs until the game ends.
//
//  step | timer            | what it does                                 | where
//  -----|------------------|----------------------------------------------|-----------------------------
//   1   | Timer4           | deal preparation: the table is cleared, the  | Timer4_Timer, here
//       |                  | stake and the pot start anew                 |
//   2   | Timer9           | the cards are gathered; the end-of-game      | Timer9_Timer, here;
//       |                  | check; card 1 of the deal flies to Трус      | gameIsOver
//       (showdown/end_of_game.cpp)
//   3   | Timer10..Timer20 | cards 2..12 of the deal fly to their seats,  | dealCard, here; the
//   flight:
//       |                  | one a step (card n on Timer n+8)             |
//       table/deal_animation.cpp
//   4   | Timer1           | the shuffle, the user's cards face up, the   | Timer1_Timer
//   (table/deal.cpp);
//       |                  | hands scored, the antes into the pot         | hands/hand_points.cpp
//   5   | Timer5           | the turn controller: gives the turn to the   | Timer5_Timer
//       |                  | next seat in the deal, every 100 ms          |
//       (table/turn_controller.cpp)
//   6   | Timer6..Timer8   | an opponent's turn (seats 1..3), then its    | opponentTurn,
//   endOfPause
//       |                  | pause; back to step 5                        |
//       (opponents/opponent_turn.cpp) | (the user)       | the user's buttons; back to step 5 |
//       table/user_actions.cpp, |                  |                                              |
//       showdown/opening_request.cpp
//   7   | Timer25          | the showdown: the cards face up, the pot     | Timer25_Timer
//       |                  | paid; back to step 1                         | (showdown/showdown.cpp)
//
// Card n (1..12) of the deal goes to the seat and as the card dealtCard(n) says
// (table_layout.h): three passes of four cards clockwise from Трус.

namespace trimba {

namespace {

constexpr int kCardsDealt = 12;

}  // namespace

void Game::registerTimers() {
    auto free = [this](const std::string& name, std::function<void()> fn, int interval,
                       bool enabled) {
        return m_scheduler.add(
            name, TimerKind::Free,
            [this, fn = std::move(fn)] {
                if (!m_ended) fn();
            },
            interval, enabled);
    };
    // The steps of the deal cycle (registered in this order: a timer's id is its place here).
    Timer1 = addStep("Timer1", [this] { Timer1_Timer(); });
    Timer4 = addStep("Timer4", [this] { Timer4_Timer(); });
    Timer5 = addStep(
        "Timer5", [this] { Timer5_Timer(); }, timing::kTurnController, false);
    Timer6 = addStep("Timer6", [this] { opponentTurn(1); });
    Timer7 = addStep("Timer7", [this] { opponentTurn(2); });
    Timer8 = addStep("Timer8", [this] { opponentTurn(3); });
    Timer9 = addStep("Timer9", [this] { Timer9_Timer(); });
    for (int card = 2; card <= kCardsDealt; ++card) {
        m_cardTimers[static_cast<std::size_t>(card - 2)] =
            addStep("Timer" + std::to_string(card + 8), [this, card] { dealCard(card); });
    }
    Timer25 = addStep("Timer25", [this] { Timer25_Timer(); });
    // The decorations and the game clock.
    Timer26 = free(
        "Timer26", [this] { Timer26_Timer(); }, timing::kIconFrame, m_setup.decorations);
    Timer27 = free(
        "Timer27", [this] { Timer27_Timer(); }, timing::kClockTick, m_setup.decorations);
    Timer28 = free(
        "Timer28", [this] { Timer28_Timer(); }, timing::kClockTick, false);
    // They show the time, read anew at each tick: a tick may wait a moment for another's.
    for (TimerId t : {Timer26, Timer27, Timer28})
        m_scheduler.shareWakeUps(t);
    // The moves of a card in flight and the end of an opponent's pause. Their handlers are
    // given once, so that a lasting step that begins while the previous one's handler is still
    // on the stack (a modal opened by a command that waited for it) cannot swap them.
    flightMove = free(
        "flightMove", [this] { moveCardInFlight(); }, 0, true);
    pauseEnd = free(
        "pauseEnd", [this] { endOfPause(); }, 0, true);
}

bool Game::isCardTimer(TimerId id) const {
    for (TimerId t : m_cardTimers)
        if (t == id) return true;
    return false;
}

void Game::stopDealCycle() {
    m_scheduler.setEnabled(Timer5, false);
    for (TimerId t : {Timer1, Timer6, Timer7, Timer8, Timer9, Timer25, pauseEnd})
        m_scheduler.setInterval(t, 0);
    for (TimerId t : m_cardTimers)
        m_scheduler.setInterval(t, 0);
    cancelFlight();
    if (lastingStepUnderWay()) endLastingStep();
}

// Step 1: deal preparation.
void Game::Timer4_Timer() {
    m_scheduler.setEnabled(Timer5, false);
    m_scheduler.setInterval(Timer4, 0);
    m_scheduler.setInterval(Timer25, 0);
    rub.enabled = true;
    enableActionButtons(false);
    l_wm.visible = false;
    Frame1.visible = false;
    Shape2.visible = false;
    for (Seat seat = 1; seat < kSeats; ++seat) {
        wordLabel(seat).visible = false;
        writeText(wordLabel(seat).caption, wordLabelCaption(seat));
    }
    krug = 0;
    stav = 10;
    bank = 0;
    xod1 = xod;
    m_observer->dealPrepared();
    m_scheduler.request(Timer9);
}

// Step 2: the cards gathered face down at the deck pile, the end-of-game check, card 1.
void Game::Timer9_Timer() {
    m_scheduler.setInterval(Timer9, 0);
    kolvo = 4;
    const std::string& back = com2[0].picture;  // com2(0) is none of the cards gathered
    for (int k = 1; k <= 3; ++k) {
        overwrite(Im[k].picture, back);
        for (Seat seat = 0; seat < kSeats; ++seat) {
            Control& c = card(seat, k);
            overwrite(c.picture, back);
            c.left = X;
            c.top = Y;
        }
    }
    if (gameIsOver()) return;
    dealCard(1);
}

// Steps 2 and 3: card `n` of the deal flies to its seat; a seat that cannot pay the ante gets
// none. The last card asks for the deal step and starts the turn controller.
void Game::dealCard(int n) {
    if (n > 1) m_scheduler.setInterval(cardTimer(n), 0);
    if (n == kCardsDealt) m_scheduler.setEnabled(Timer28, true);

    const auto [seat, k] = dealtCard(n);
    if (seat != 0 && money(seat) <= 9) {
        // Out of money: no card, what is left is lost, and the seat is out of the deal. The
        // clock display waits for the end of the deal.
        m_scheduler.setEnabled(Timer28, false);
        money(seat) = 0;
        score[seat] = outOfDealMark(seat);
        if (n == 1) bank = 0;
        cardDealt(n);
        return;
    }
    if (n == 1) Im[0].picture = com2[0].picture;
    const CardPlace place = cardPlace(seat, k);
    sou();
    // Its landing goes on with the deal.
    startFlight(card(seat, k), place.left, place.top, place.diagonal, n);
}

void Game::cardDealt(int n) {
    if (n == kCardsDealt) {
        m_scheduler.request(Timer1);
        m_scheduler.setEnabled(Timer5, true);
    } else {
        m_scheduler.request(cardTimer(n + 1));
    }
}

}  // namespace trimba
