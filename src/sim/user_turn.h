// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// When the table waits for the user: one of the user's buttons can be pressed.

#include "table/game.h"

namespace trimba::sim {

// True when an action button (Command1, Command2, Command3, Command10), or a button of the
// open stake panel (Command4, Command5, Command9), is enabled and visible.
inline bool userButtonsWait(const Game& g) {
    // Asked after every step; the buttons are disabled most of the time, so that comes first.
    auto ready = [](const Control& c) { return c.enabled && c.visible; };
    if (ready(g.Command1) || ready(g.Command2) || ready(g.Command3) || ready(g.Command10))
        return true;
    return g.Frame1.visible && (ready(g.Command4) || ready(g.Command5) || ready(g.Command9));
}

}  // namespace trimba::sim
