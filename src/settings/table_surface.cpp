// Placeholder bodies: this part of the game is not built yet.
#include "table/game.h"

namespace trimba {

void Game::der_Click() {}
void Game::green_Click() {}
void Game::blue_Click() {}
void Game::black_Click() {}
void Game::applySurface() {}
void Game::spreadBack(bool) {}

}  // namespace trimba
