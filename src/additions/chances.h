// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The user's chance of winning the pot if the hands were opened now: his expected share of
// the pot over the deals of the cards he cannot see, by the showdown's rules (the best hand
// takes the pot, equal best hands share it).

#include <array>

#include "base/types.h"

namespace trimba {

// How many deals of the unseen cards the chance against three opponents is taken from. The
// sample is always the same one, so a hand always shows the same chance; its error stays
// well within half a percent.
inline constexpr int kChanceSamples = 200000;

// The user's share of the pot when his hand is worth `user` and the others in the deal
// hold `opponents` (the first `count` entries).
double userShare(int user, const std::array<int, 3>& opponents, int count);

// The user's chance with `userCards` against `opponents` seats still in the deal (0..3):
// counted over every deal of the 18 unseen cards for up to two opponents, from the fixed
// sample for three. Card codes that are not three different cards give 0.
double userChance(const std::array<CardCode, 3>& userCards, int opponents);

// The same counted over every deal, also for three opponents (slow: a check of the sample).
double userChanceExact(const std::array<CardCode, 3>& userCards, int opponents);
// The same from `samples` deals drawn by a fixed sequence.
double userChanceSampled(const std::array<CardCode, 3>& userCards, int opponents, int samples);

}  // namespace trimba
