// Placeholder bodies: this part of the game is not built yet.
#include "table/game.h"
#include "settings/information_windows.h"

namespace trimba {

void Game::hghg_Click() {}
void Game::ывпаы_Click() {}
void Game::Label7_Click() {}
void Game::reklama_Click() {}
frmSplash::frmSplash(Game& game) : WindowModel("frmSplash"), m_game(game) {}
frmSplash::~frmSplash() = default;
void frmSplash::activate() {}

}  // namespace trimba
