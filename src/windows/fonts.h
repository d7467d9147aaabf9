// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fonts of the game's windows.

#include <QFont>
#include <QStringList>
#include <functional>

namespace trimba {

// How the game lays out its text: glyph by glyph, from the font's character map and its
// kerning table, without OpenType shaping. Russian and Latin text needs none; the labels
// come out as a classic Windows program draws them, and no copy of each font's shaping
// tables is kept for every size the windows use.
inline constexpr QFont::StyleStrategy kPlainText = QFont::PreferNoShaping;

// True when a font of that family is installed. Asked of fontconfig, whose list Qt's font
// database is made from: asking Qt would make it read every font's description on this thread
// now, which the threads that draw the first pictures otherwise do while the window is made.
bool fontInstalled(const QString& family);

// Makes the fonts the windows name ("Times New Roman", "Arial", "MS Sans Serif") fall back to
// the metric-compatible Liberation families where they are missing, and gives the menus and
// the message boxes "MS Sans Serif", the dialog font of a Windows program, at the size the
// desktop asks for. Call it once, after the QApplication is made. `installed` tells whether a
// family is installed (by default, fontconfig is asked).
void installFonts(const std::function<bool(const QString&)>& installed = fontInstalled);

// Of `families`, in the order of preference, the first that is installed, alone; all of them
// when none is. A font asked for by several families has Qt rank every installed font as a
// stand-in for the first, through fontconfig, as soon as it is loaded; asked for by one, Qt
// looks for a stand-in only for a letter that family lacks. Safe to call on any thread.
QStringList firstInstalledFamily(const QStringList& families);

// The font of every text of the windows: a family the windows name, at a size in points as
// a 96 dpi screen shows it. The size is kept in pixels, as the windows' layout is: a text
// fills its place on every screen, and device pixel scaling keeps it sharp.
QFont windowFont(const char* family, double points, bool bold = false, bool underline = false);
inline QFont timesFont(double points, bool bold = false, bool underline = false) {
    return windowFont("Times New Roman", points, bold, underline);
}
inline QFont sansFont(double points, bool bold = false) {
    return windowFont("MS Sans Serif", points, bold);
}

}  // namespace trimba
