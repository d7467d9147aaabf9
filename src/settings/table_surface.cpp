// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/game.h"

// The table's surface (the menu "&Стол") and the spreading of the chosen card back.

namespace trimba {

namespace {

constexpr std::uint32_t kGreenCloth = 0x008000;
constexpr std::uint32_t kBlueCloth = 0x0000C0;
constexpr std::uint32_t kBlackCloth = 0x000000;

}  // namespace

void Game::applySurface() {
    switch (ssh) {
        case 0:
            picture.clear();
            backColor = kGreenCloth;
            break;
        case 1:
            picture = "wood";  // the colour stays as it was, hidden under the wood
            break;
        case 2:
            picture.clear();
            backColor = kBlueCloth;
            break;
        case 3:
            picture.clear();
            backColor = kBlackCloth;
            break;
        default:
            break;
    }
}

void Game::green_Click() {
    sou();
    ssh = 0;
    applySurface();
}

void Game::der_Click() {
    sou();
    ssh = 1;
    applySurface();
}

void Game::blue_Click() {
    sou();
    ssh = 2;
    applySurface();
}

void Game::black_Click() {
    sou();
    ssh = 3;
    applySurface();
}

void Game::spreadBack(bool userCards) {
    const std::string back = com2[0].picture;
    for (int k = 1; k <= 3; ++k) {
        com1[k].picture = back;
        com2[k].picture = back;
        com3[k].picture = back;
        if (userCards) pc1[k].picture = back;
        Im[k].picture = back;
    }
    Im[0].picture = back;
}

}  // namespace trimba
