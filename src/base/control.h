// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The model of one control of a window: what the view shows and what a click may do.

#include <cstdint>
#include <string>
#include <utility>

#include "base/language.h"

namespace trimba {

struct Control {
    bool visible = true;
    bool enabled = true;
    std::string caption;  // the text of a label, button, menu command or text field
    Text captionText;     // the fixed text the caption shows, before translation (none: no
                          // fixed text, as for an amount, a time or a typed name)
    int left = 0, top = 0, width = 0, height = 0;  // twips, inside the window
    // What a picture shows: "" nothing, a card code for its face ("hh" the Joker), "back1" ..
    // "back6" for a card back, or the name of one of the program's pictures ("wood", "money",
    // "bank", "stake", "ico0", "ico1", ...).
    std::string picture;
    std::uint32_t color = 0x000000;  // text colour as 0xRRGGBB

    bool operator==(const Control&) const = default;
};

// A visible, enabled control at a place (twips) with its caption.
inline Control placedControl(int left, int top, int width, int height, std::string caption = {}) {
    Control c;
    c.left = left;
    c.top = top;
    c.width = width;
    c.height = height;
    c.caption = std::move(caption);
    return c;
}

// The same with a fixed text, which shows in Russian until the window is translated.
inline Control placedControl(int left, int top, int width, int height, Text text) {
    Control c = placedControl(left, top, width, height, text.source);
    c.captionText = text;
    return c;
}

// Gives a control a fixed text, shown in Russian until the window is translated.
inline void setText(Control& c, Text text) {
    c.captionText = text;
    c.caption = text.source ? text.source : "";
}

}  // namespace trimba
