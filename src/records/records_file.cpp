// Placeholder bodies: this part of the game is not built yet.
#include "table/game.h"

namespace trimba {

void Game::record1() {}
void Game::saverec() {}
void Game::saverec1(int) {}
void Game::save() {}

}  // namespace trimba
