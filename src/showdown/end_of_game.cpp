// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/game.h"

// The first step of every deal: the cards are gathered face down at the deck pile, and the
// game ends when all opponents or the user can no longer pay the ante. Otherwise Трус gets
// his first card (or is out) and the rest of the deal animation follows.

namespace trimba {

namespace {

constexpr Text kEndTitle = TRIMBA_TEXT("Messages", "Конец партии.");

void announce(Game& g, const std::string& text) {
    g.messageBox({text, g.text(kEndTitle), MsgButtons::Ok, MsgIcon::Information});
}

}  // namespace

void Game::Timer9_Timer() {
    m_scheduler.setInterval(Timer9, 0);
    kolvo = 4;
    const std::string back = com2[0].picture;
    for (int k = 1; k <= 3; ++k) {
        Im[k].picture = back;
        for (Seat seat = 0; seat < kSeats; ++seat) {
            Control& c = card(seat, k);
            c.picture = back;
            c.left = X;
            c.top = Y;
        }
    }

    if (denc1 < 10 && denc2 < 10 && denc3 < 10) {
        m_scheduler.setEnabled(Timer28, false);
        denc1 = denc2 = denc3 = 0;
        bank = 0;
        sou1();
        announce(*this,
                 withArguments(text(TRIMBA_TEXT("Messages", "Вы выиграли партию за %1.")), {tnow}));
        record1();
        saverec();
        sendF2();
        return;
    }
    if (denmy < 10) {
        bank = 0;
        m_scheduler.setEnabled(Timer28, false);
        sou3();
        announce(*this, text(TRIMBA_TEXT("Messages", "Увы, но вы проиграли в этой партии.")));
        sendF2();
        return;
    }
    if (denc1 < 10) {
        // Трус cannot pay: no card for him; the clock display waits for the end of the deal.
        m_scheduler.setEnabled(Timer28, false);
        score[1] = outOfDealMark(1);
        denc1 = 0;
        bank = 0;
        m_scheduler.request(flightTimers[10]);
        return;
    }
    Im[0].picture = back;
    sou();
    startFlight(com1[1], kFirstCardPlace.left, kFirstCardPlace.top, kFirstCardPlace.diagonal,
                [this] { m_scheduler.request(flightTimers[10]); });
}

}  // namespace trimba
