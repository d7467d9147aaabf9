// SPDX-License-Identifier: GPL-3.0-or-later
// trimba-sim: the headless driver of the game.
#include <iostream>

#include "sim/cli.h"

int main(int argc, char** argv) {
    return trimba::sim::runCli(argc, argv, std::cout, std::cerr);
}
