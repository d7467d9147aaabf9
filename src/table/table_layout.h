// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where things lie on the table (twips) and the marks the table's rules share.

#include "base/types.h"

namespace trimba {

// A point on the table in twips.
struct TablePoint {
    int left = 0, top = 0;
};

// The deck pile's top card: every card starts its flight here and goes back here when its
// seat leaves the deal.
inline constexpr TablePoint kDealOrigin{10200, 720};

// The size of a card.
inline constexpr int kTableCardWidth = 1065;
inline constexpr int kTableCardHeight = 1440;

// Where card k (1..3) of a seat lies once dealt, and whether it flies there diagonally (the
// top seat's cards fly along the top edge).
struct CardPlace {
    int left, top;
    bool diagonal;
};

// Card n (1..12) of the deal: it goes to seat n % 4 (1 Трус, 2 Балбес, 3 Бывалый, 0 the user)
// as its card (n - 1) / 4 + 1, three passes of four cards clockwise from Трус.
struct DealtCard {
    Seat seat;
    int k;
};

constexpr DealtCard dealtCard(int n) {
    return {static_cast<Seat>(n % kSeats), (n - 1) / kSeats + 1};
}

constexpr CardPlace cardPlace(Seat seat, int k) {
    const int column = (k - 1) * 1200;
    switch (seat) {
        case 1:
            return {840 + column, 3360, true};
        case 2:
            return {4320 + column, 720, false};
        case 3:
            return {7800 + column, 3360, true};
        default:
            return {4320 + column, 6000, true};
    }
}

// The mark in `score` of a seat that is out of the deal: -4 the user, -1 .. -3 the others.
constexpr int outOfDealMark(Seat seat) {
    return seat == 0 ? -4 : -seat;
}

// The seat that speaks after `seat`.
constexpr Seat nextSeat(Seat seat) {
    return (seat + 1) % kSeats;
}

}  // namespace trimba
