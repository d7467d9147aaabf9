// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The subcommands that look at one hand or one decision: score, hands, strategy1, strategy2.

#include <iosfwd>
#include <string>
#include <vector>

namespace trimba::sim {

// Prints the points of the hand of three codes; on a bad or repeated code prints an error
// naming the argument and returns 2.
int scoreCommand(const std::vector<std::string>& codes, std::ostream& out, std::ostream& err);
// Prints every three-card hand with its points, one a line.
void handsCommand(std::ostream& out);
// "SL STAKE WORD" of a strategy's choice.
std::string choiceLine(int sl, long stake);

}  // namespace trimba::sim
