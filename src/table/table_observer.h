// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the game tells the parts beside it (statistics, the deal history, the points and the
// chances shown) as a deal goes on, and the few switches it asks them about. They follow the
// game through these calls and read its state; they never change it. The default observer
// hears nothing and leaves every switch as the game has it without them.

#include <array>
#include <string>
#include <string_view>

#include "base/types.h"

namespace trimba {

struct ShowdownOutcome;

class TableObserver {
  public:
    virtual ~TableObserver() = default;

    // A game begins (the program's start, or a new game asked for), before its money is set.
    virtual void gameBegins() {}
    // The deal preparation: the previous deal is over, the next one is about to be dealt.
    virtual void dealPrepared() {}
    // The cards are dealt, the hands scored and the antes taken; `antePaid` says who paid.
    virtual void dealt(const std::array<bool, kSeats>& antePaid) { (void)antePaid; }
    // A seat says its word (`sl` code and text) and pays `paid` into the pot (0 for a fold, or
    // an opening that costs nothing).
    virtual void spoke(Seat seat, int word, std::string_view text, Money paid) {
        (void)seat;
        (void)word;
        (void)text;
        (void)paid;
    }
    // The cards are face up and the outcome is known; its message box comes next.
    virtual void showdownOpened(const ShowdownOutcome& outcome) { (void)outcome; }
    // The message box closed and each winner received `share` of `pot`.
    virtual void potPaid(const ShowdownOutcome& outcome, Money pot, Money share) {
        (void)outcome;
        (void)pot;
        (void)share;
    }
    // The game is over: won (true) or lost, with the game clock's text `tnow`.
    virtual void gameOver(bool won, const std::string& elapsed) {
        (void)won;
        (void)elapsed;
    }
    // The program ends now.
    virtual void programEnds() {}
    // The game speaks another language from now on.
    virtual void languageChosen() {}
    // After every step and command the game ran (and before a message box or window opens).
    virtual void afterStep() {}

    // The switches.
    virtual bool soundOn() const { return true; }
    virtual bool showSplash() const { return true; }
    // How long the showdown's message box stays before it closes by itself; 0: until closed.
    virtual int showdownCloseAfterMs() const { return 0; }
};

}  // namespace trimba
