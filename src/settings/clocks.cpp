// Placeholder bodies: this part of the game is not built yet.
#include "table/game.h"

namespace trimba {

void Game::Timer26_Timer() {}
void Game::Timer27_Timer() {}
void Game::Timer28_Timer() {}

}  // namespace trimba
