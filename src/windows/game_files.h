// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the desktop game keeps its files and finds its sounds: the candidates for the game
// folder from the desktop, the installed data folder found from the program's own place.

#include <QString>
#include <optional>

#include "table/game.h"

namespace trimba {

// The set-up of the desktop game: its folder chosen from `given` (the command line's folder),
// the current folder and the desktop's per-user data folder, and created when missing (a
// folder that cannot be made leaves the game to its defaults and its "not saved" message);
// the sounds looked up after it in `<prefix>/share/trimba` beside the program's `bin` folder
// and in the program's own folder.
GameSetup desktopGameSetup(const std::optional<QString>& given);

}  // namespace trimba
