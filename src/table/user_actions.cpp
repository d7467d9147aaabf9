// Placeholder bodies: this part of the game is not built yet.
#include "table/game.h"

namespace trimba {

void Game::Command2_Click() {}
void Game::Command3_Click() {}
void Game::Command4_Click() {}
void Game::Command5_Click() {}
void Game::Command9_Click() {}
void Game::Command10_Click() {}

}  // namespace trimba
