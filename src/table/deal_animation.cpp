// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <utility>

#include "base/timing.h"
#include "table/game.h"

// The flight of a card from the deck pile to its seat, one move every few milliseconds, as a
// lasting step (the deal cycle, deal_cycle.cpp, says which card flies when).

namespace trimba {

namespace {

constexpr int kDefaultStep = 200;

// How many moves of `step` twips bring a coordinate from `from` to `to`, when each move
// goes `toward` (-1 or +1) and stops at `to`: one move when it starts past `to`.
int movesAlong(int from, int to, int step, int toward) {
    const int distance = (to - from) * toward;
    if (distance == 0) return 0;
    if (distance < 0) return 1;
    return (distance + step - 1) / step;
}

// How many moves a card starting at (x, y) needs to land (at least one).
int movesToLand(int x, int y, const Game::Flight& flight) {
    const int acrossX = movesAlong(x, flight.tx, flight.step, -1);
    const int acrossY = flight.diagonal ? movesAlong(y, flight.ty, flight.step, +1) : 0;
    return std::max({1, acrossX, acrossY});
}

}  // namespace

void Game::startFlight(Control& card, int tx, int ty, bool diagonal, int dealt) {
    beginLastingStep();
    X = kDealOrigin.left;
    Y = kDealOrigin.top;
    m_flight.card = &card;
    m_flight.tx = tx;
    m_flight.ty = ty;
    m_flight.diagonal = diagonal;
    m_flight.dealt = dealt;
    m_flight.moves = 0;
    // A speed that is not positive (a damaged options file) would never arrive.
    m_flight.step = xx > 0 ? xx : kDefaultStep;
    const int moves = m_setup.showMoves ? 1 : movesToLand(X, Y, m_flight);
    m_scheduler.setInterval(flightMove, timing::kFlightMove * moves);
}

void Game::moveCardInFlight() {
    if (ended() || m_flight.card == nullptr) return;
    if (m_setup.showMoves) {
        X -= m_flight.step;
        if (m_flight.diagonal) Y += m_flight.step;
        if (X < m_flight.tx) X = m_flight.tx;
        if (Y > m_flight.ty) Y = m_flight.ty;
        ++m_flight.moves;
    } else {
        // All the moves at once: the card lands.
        m_flight.moves += movesToLand(X, Y, m_flight);
        X = m_flight.tx;
        if (m_flight.diagonal) Y = m_flight.ty;
    }
    m_flight.card->left = X;
    m_flight.card->top = Y;
    if (X != m_flight.tx || Y != m_flight.ty) return;
    m_scheduler.setInterval(flightMove, 0);
    X = kDealOrigin.left;
    Y = kDealOrigin.top;
    m_flight.card = nullptr;
    // The next step is asked for before the table is free again, so that a command that
    // waited for the flight (a new game) finds it and can cancel it.
    if (const int dealt = std::exchange(m_flight.dealt, 0); dealt != 0) cardDealt(dealt);
    endLastingStep();
}

void Game::cancelFlight() {
    m_scheduler.setInterval(flightMove, 0);
    m_flight.card = nullptr;
    m_flight.dealt = 0;
    X = kDealOrigin.left;
    Y = kDealOrigin.top;
}

}  // namespace trimba
