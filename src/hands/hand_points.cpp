// Placeholder bodies: this part of the game is not built yet.
#include "table/game.h"

namespace trimba {

void Game::Timer21() {}
void Game::Timer22() {}
void Game::Timer23() {}
void Game::Timer24() {}

}  // namespace trimba
