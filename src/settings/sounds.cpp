// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/game.h"

// The seven sounds of the game, each a fixed file of the game's directory.

namespace trimba {

void Game::playSound(const char* fileName) {
    // Switched off, no sound reaches the platform: nothing is played and no device opened.
    if (m_observer->soundOn()) m_platform.playSound(fileName);
}

void Game::sou() {
    playSound("1.dll");
}
void Game::sou1() {
    playSound("2.dll");
}
void Game::sou2() {
    playSound("3.dll");
}
void Game::sou3() {
    playSound("4.dll");
}
void Game::sou5() {
    playSound("5.dll");
}
void Game::sou6() {
    playSound("6.dll");
}
void Game::sou7() {
    playSound("7.dll");
}

}  // namespace trimba
