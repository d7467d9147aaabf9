// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Positions and sizes of the windows are kept in twips; the screen counts device-independent
// pixels, 15 twips to a pixel at 96 dots per inch.

#include <QFont>
#include <QRect>
#include <cmath>

#include "base/control.h"
#include "windows/fonts.h"

namespace trimba {

inline constexpr int kTwipsPerPixel = 15;

// Twips to pixels, to the nearest pixel.
inline int twipsToPixels(int twips) {
    return static_cast<int>(std::lround(static_cast<double>(twips) / kTwipsPerPixel));
}
inline int pixelsToTwips(int pixels) {
    return pixels * kTwipsPerPixel;
}

// The rectangle of a control; an automatically sized control (width 0) gets its width later.
inline QRect controlRect(const Control& c) {
    return QRect(twipsToPixels(c.left), twipsToPixels(c.top), twipsToPixels(c.width),
                 twipsToPixels(c.height));
}

// A font of the given family at a size in points as a 96 dpi screen shows it. The pixel size
// keeps the layout the same on every screen; device pixel scaling keeps it sharp.
inline QFont pointFont(const char* family, double points, bool bold = false,
                       bool underline = false) {
    QFont f(QString::fromUtf8(family));
    f.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    f.setBold(bold);
    f.setUnderline(underline);
    f.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | kPlainText));
    return f;
}

}  // namespace trimba
