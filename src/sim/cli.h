// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command line of trimba-sim: its subcommands and their options.

#include <iosfwd>

namespace trimba::sim {

// Runs trimba-sim with these arguments; returns the exit status (2 for bad usage).
int runCli(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace trimba::sim
