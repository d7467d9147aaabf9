// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers shared by the drawings of the game's pictures. Every drawing paints in its own
// design units (a card is 71 x 96, an icon 32 x 32); the caller scales the painter so that
// the design fills the requested size.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QSize>
#include <string>

namespace trimba::art::detail {

// The cards show English rank letters (see pictures.h). Each thread that draws has its own: a
// thread that draws ahead takes the game's at its start.
inline thread_local bool englishRanks = false;

// The design size of a card: 1065 x 1440 twips at 15 twips a pixel.
inline constexpr qreal kCardWidth = 71.0;
inline constexpr qreal kCardHeight = 96.0;
inline constexpr qreal kCardRadius = 5.0;

// The outline of a suit ('k' clubs, 'b' diamonds, 'p' spades, 'c' hearts) filling `box`.
QPainterPath suitPath(char suit, const QRectF& box);
// Red for hearts and diamonds, near-black for clubs and spades.
QColor suitColor(char suit);
// Paints a suit symbol with a soft gradient and a thin darker outline.
void paintSuit(QPainter& p, char suit, const QRectF& box);

// A font of the serif (Liberation Serif, Times New Roman, DejaVu Serif, any serif) or sans
// family at a pixel size in design units: the first of them that is installed.
QFont serifFont(qreal pixelSize, bool bold = true);
QFont sansFont(qreal pixelSize, bool bold = true);

// The rounded outline of a whole card in design units.
QPainterPath cardOutline();
// A white card with its thin grey border.
void paintBlankCard(QPainter& p);

// Scales the painter so that a design of `design` size fills `target` (both in logical
// units; the aspect ratio follows the target).
void fitDesign(QPainter& p, QSizeF design, QSizeF target);

// The drawings. Each returns false (and paints nothing) for a name it does not know.
bool paintCardFace(QPainter& p, const std::string& code);
bool paintCardBack(QPainter& p, const std::string& name);
bool paintIcon(QPainter& p, QSizeF target, const std::string& name);
// The pointing hand of a cursor in a 32 x 32 design, its fingertip at (13, 1).
void paintHand(QPainter& p);
// The wood surface computed pixel by pixel at `deviceSize`, for a logical size of
// `logicalSize` (the grain is laid out on an 800 x 580 design and stretched to it). Only the
// part `devicePart` (device pixels) is computed and returned when it is given.
QImage woodImage(QSize deviceSize, QSizeF logicalSize, QRect devicePart = {});

}  // namespace trimba::art::detail
