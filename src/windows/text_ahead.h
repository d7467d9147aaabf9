// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts of a window's labels drawn ahead, while the window is made and comes on the screen.

#include <QColor>
#include <QFont>
#include <QSize>
#include <QString>
#include <memory>
#include <vector>

#include "windows/art/drawn_ahead.h"

namespace trimba {

// A text as a label draws it: in its font and colour, with those drawText() flags, in a place
// of that size (device-independent pixels) on a screen of that pixel ratio.
struct TextRequest {
    QString text;
    QFont font;
    QColor ink;
    int flags = 0;
    QSize size;
    qreal dpr = 1.0;
    // The place is as large as the text, for a label that sizes itself to its text (`size`
    // is not used): the text is measured as such a label measures it, on the drawing thread,
    // and the image has the size found.
    bool fitted = false;
    bool operator==(const TextRequest&) const = default;
};

// The texts drawn ahead on a thread of their own, one after another; image `k` is request
// `k`'s. The first text a font is drawn in costs the most: the font is found and opened, and
// each letter is drawn for the first time; drawn ahead, that is done while the window system
// makes and maps the window.
//
// Each text is drawn alone on a transparent image of its place's size. Laid over what lies
// under the label, it gives the pixels of drawing the text there; only where the edges of two
// letters overlap may a channel round one step apart.
//
// Drawn straight onto a window, text may be antialiased by subpixels, when the desktop asks for
// that; on a transparent image it never is. So the thread first draws a letter onto an opaque
// image, and where that shows coloured fringes, it draws nothing and hands out null images: the
// labels then draw themselves.
std::unique_ptr<art::DrawnAhead> drawTextsAhead(const std::vector<TextRequest>& requests);
// True for the key under which a text's image drawn ahead is kept.
bool isTextKey(const QByteArray& key);

}  // namespace trimba
