// Placeholder bodies: this part of the game is not built yet.
#include "table/game.h"

namespace trimba {

void Game::Timer25_Timer() {}

}  // namespace trimba
