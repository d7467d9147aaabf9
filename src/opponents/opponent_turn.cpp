// Placeholder bodies: this part of the game is not built yet.
#include "table/game.h"

namespace trimba {

void Game::opponentTurn(Seat) {}

}  // namespace trimba
