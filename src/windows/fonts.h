// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fonts of the game's windows.

#include <QFont>

namespace trimba {

// How the game lays out its text: glyph by glyph, from the font's character map and its
// kerning table, without OpenType shaping. Russian and Latin text needs none; the labels
// come out as a classic Windows program draws them, and no copy of each font's shaping
// tables is kept for every size the windows use.
inline constexpr QFont::StyleStrategy kPlainText = QFont::PreferNoShaping;

// Makes the fonts the windows name ("Times New Roman", "Arial", "MS Sans Serif") fall back to
// the metric-compatible Liberation families where they are missing, and gives the menus and
// the message boxes "MS Sans Serif", the dialog font of a Windows program, at the size the
// desktop asks for. Call it once, after the QApplication is made.
void installFonts();

}  // namespace trimba
