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
QPixmap picture(const std::string& name, QSize logicalSize, qreal dpr);

// The window icon of the game.
QIcon windowIcon();
// The custom mouse cursors: "ico0", "ico1" (the two frames of the animation) and "hand"
// (over the card backs of the card-back window).
QCursor cursor(const std::string& name);

}  // namespace trimba::art
