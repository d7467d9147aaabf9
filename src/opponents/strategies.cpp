// Placeholder bodies: this part of the game is not built yet.
#include "table/game.h"

namespace trimba {

void Game::Strategia1() {}
void Game::Strategia2() {}

}  // namespace trimba
