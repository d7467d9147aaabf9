// Placeholder bodies: this part of the game is not built yet.
#include "table/game.h"

namespace trimba {

void Game::Form_Load() {}
void Game::Form_Activate(int) {}
void Game::start_Click() {}
void Game::ext_Click() {}
void Game::Form_Unload() {}
bool Game::Form_MouseUp(bool) { return false; }
void Game::Timer4_Timer() {}

}  // namespace trimba
