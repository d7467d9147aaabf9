// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Positions and sizes of the windows are kept in twips; the screen counts device-independent
// pixels, 15 twips to a pixel at 96 dots per inch.

#include <QRect>
#include <cmath>

#include "base/control.h"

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

}  // namespace trimba
