// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/fonts.h"

#include <QApplication>
#include <cmath>

namespace trimba {

void installFonts() {
    QFont::insertSubstitution(QStringLiteral("Times New Roman"),
                              QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    // The table's own sans face rather than the desktop's: one font family fewer in memory.
    QFont font = QApplication::font();
    font.setFamilies({QStringLiteral("MS Sans Serif")});
    font.setStyleHint(QFont::SansSerif, kPlainText);
    QApplication::setFont(font);
}

QFont windowFont(const char* family, double points, bool bold, bool underline) {
    QFont f(QString::fromUtf8(family));
    f.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    f.setBold(bold);
    f.setUnderline(underline);
    f.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | kPlainText));
    return f;
}

}  // namespace trimba
