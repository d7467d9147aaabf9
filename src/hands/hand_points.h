// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The points of a three-card hand: 10, 11, 20, 21, 22, 30, 31, 32 or 33.

#include "base/types.h"

namespace trimba {

// The points of the hand of these three codes (suit letter then rank letter, "hh" the Joker).
// The order of the cards never changes the result.
int handPoints(const CardCode& first, const CardCode& second, const CardCode& third);

}  // namespace trimba
