// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader says of the controls of the game's windows: each control's accessible
// name and, where it helps, a description, in the game's language. The windows give these to
// the system's accessibility interface; the names follow what the controls show, so a card
// is named once its face shows, and an amount is read together with its caption.

#include <string>

#include "base/control.h"
#include "base/window_model.h"

namespace trimba {

class Game;

struct Spoken {
    std::string name;         // "" for a control that is only decoration
    std::string description;  // what it is for, where the name alone does not say
};

// The spoken name of a card picture: the card's name for a face ("король треф", "Джокер"),
// "карта рубашкой вверх" for a back, "" for no picture.
std::string spokenCard(const Game& game, const std::string& picture);

// A caption as it is read: without its accelerator mark and with its blanks folded, so
// "Ваши  деньги:    " reads "Ваши деньги:" and "П&ас" reads "Пас".
std::string spokenCaption(const std::string& caption);

// The spoken name and description of the control `name` of `window` (the table, Form1, or
// one of the other windows).
Spoken spokenControl(const Game& game, const WindowModel& window, const std::string& name);

}  // namespace trimba
