// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every duration of the game, in one place (milliseconds).

namespace trimba::timing {

inline constexpr int kTurnController = 100;  // the betting turn controller's period
inline constexpr int kFlightMove = 5;        // one move of a card in flight
inline constexpr int kIconFrame = 250;       // the icon animation's frame
inline constexpr int kClockTick = 1000;      // the game clock and the wall clock
inline constexpr int kSplash = 6000;         // how long the splash window stays
inline constexpr int kSplashBlink = 1000;    // the splash window's blinking
inline constexpr int kPauseUnit = 1000;      // an opponent's pause ends at the next whole second
inline constexpr int kShowdownAutoClose = 3000;  // the showdown message closing by itself

}  // namespace trimba::timing
