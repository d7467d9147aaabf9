// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>

#include "base/timing.h"
#include "table/game.h"

// The deal animation: twelve face-down cards fly from the deck pile to the seats, three passes
// of four cards clockwise from Трус. Each card is one step; the first is made by the
// end-of-game check, these are the other eleven.

namespace trimba {

namespace {

constexpr int kDefaultStep = 200;

// How many moves a card starting at (x, y) needs to land.
int movesToLand(int x, int y, const Game::Flight& flight) {
    int moves = 0;
    do {
        x = std::max(x - flight.step, flight.tx);
        if (flight.diagonal) y = std::min(y + flight.step, flight.ty);
        ++moves;
    } while (x != flight.tx || y != flight.ty);
    return moves;
}

}  // namespace

void Game::startFlight(Control& card, int tx, int ty, bool diagonal, std::function<void()> then) {
    beginLastingStep();
    X = kDealOrigin.left;
    Y = kDealOrigin.top;
    m_flight.card = &card;
    m_flight.tx = tx;
    m_flight.ty = ty;
    m_flight.diagonal = diagonal;
    m_flight.then = std::move(then);
    m_flight.moves = 0;
    // A speed that is not positive (a damaged options file) would never arrive.
    m_flight.step = xx > 0 ? xx : kDefaultStep;
    const int moves = m_setup.showMoves ? 1 : movesToLand(X, Y, m_flight);
    m_scheduler.setInterval(flightMove, timing::kFlightMove * moves);
}

void Game::moveCardInFlight() {
    if (ended() || m_flight.card == nullptr) return;
    do {
        X -= m_flight.step;
        if (m_flight.diagonal) Y += m_flight.step;
        if (X < m_flight.tx) X = m_flight.tx;
        if (Y > m_flight.ty) Y = m_flight.ty;
        ++m_flight.moves;
    } while (!m_setup.showMoves && (X != m_flight.tx || Y != m_flight.ty));
    m_flight.card->left = X;
    m_flight.card->top = Y;
    if (X != m_flight.tx || Y != m_flight.ty) return;
    m_scheduler.setInterval(flightMove, 0);
    X = kDealOrigin.left;
    Y = kDealOrigin.top;
    m_flight.card = nullptr;
    auto next = std::move(m_flight.then);
    m_flight.then = nullptr;
    // The next step is asked for before the table is free again, so that a command that
    // waited for the flight (a new game) finds it and can cancel it.
    if (next) next();
    endLastingStep();
}

void Game::cancelFlight() {
    m_scheduler.setInterval(flightMove, 0);
    m_flight.card = nullptr;
    m_flight.then = nullptr;
    X = kDealOrigin.left;
    Y = kDealOrigin.top;
}

void Game::flightStep(int order) {
    const int timer = order + 8;  // order 2 is Timer10, order 12 is Timer20
    m_scheduler.setInterval(flightTimers[timer], 0);
    const bool last = order == 12;
    if (last) m_scheduler.setEnabled(Timer28, true);

    auto next = [this, order, last] {
        if (last) {
            m_scheduler.request(Timer1);
            m_scheduler.setEnabled(Timer5, true);
        } else {
            m_scheduler.request(flightTimers[order + 9]);
        }
    };

    const Seat seat = order % 4;  // 1 Трус, 2 Балбес, 3 Бывалый, 0 the user
    const int k = (order - 1) / 4 + 1;
    if (seat != 0 && money(seat) <= 9) {
        // Out of money: no card, what is left is lost, and the seat is out of the deal.
        m_scheduler.setEnabled(Timer28, false);
        money(seat) = 0;
        score[seat] = outOfDealMark(seat);
        next();
        return;
    }
    const CardPlace place = cardPlace(seat, k);
    sou();
    startFlight(card(seat, k), place.left, place.top, place.diagonal, next);
}

}  // namespace trimba
