// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every picture of the game, drawn by our own code at any device pixel ratio.

#include <QCursor>
#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <string>

namespace trimba::art {

// The picture of that name at `logicalSize` (device-independent pixels) for a screen of
// device pixel ratio `dpr`. Names: the 21 card codes ("ka" .. "ck", "hh" the Joker),
// "back1" .. "back6", "wood" (800 x 580), "money", "bank", "stake", "ico0", "ico1",
// "hourglass", "cards", "calendar", "clock". An unknown name gives an empty pixmap.
// Small pictures are kept once drawn; a large one (the wood) is drawn again when asked for
// again, so that it lasts only as long as the pixmaps of those who show it.
QPixmap picture(const std::string& name, QSize logicalSize, qreal dpr);
// The top-left part of that picture as large as `visible` (logical pixels), for a window
// that shows a picture larger than itself from its corner; only that part is drawn.
QPixmap pictureCorner(const std::string& name, QSize logicalSize, QSize visible, qreal dpr);

// The cards' corners show the ranks in Russian (Т, К, Д, В) or in English (A, K, Q, J), as the
// game's language is. A change makes every picture new: pictureEdition() counts the changes,
// so that a widget that keeps a picture draws it again.
void setEnglishRanks(bool english);
int pictureEdition();

// The window icon of the game, drawn at whatever size it is asked for.
QIcon windowIcon();
// The custom mouse cursors: "ico0", "ico1" (the two frames of the animation) and "hand"
// (over the card backs of the card-back window).
QCursor cursor(const std::string& name);

}  // namespace trimba::art
