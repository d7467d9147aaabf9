// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/game.h"

// The seven sounds of the game, each a fixed file of the game's directory.

namespace trimba {

void Game::sou() {
    m_platform.playSound("1.dll");
}
void Game::sou1() {
    m_platform.playSound("2.dll");
}
void Game::sou2() {
    m_platform.playSound("3.dll");
}
void Game::sou3() {
    m_platform.playSound("4.dll");
}
void Game::sou5() {
    m_platform.playSound("5.dll");
}
void Game::sou6() {
    m_platform.playSound("6.dll");
}
void Game::sou7() {
    m_platform.playSound("7.dll");
}

}  // namespace trimba
