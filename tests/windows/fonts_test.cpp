// SPDX-License-Identifier: GPL-3.0-or-later
// The windows' fonts: a family the windows name that is not installed is asked for by the
// family put in for it, so that Qt finds the font at once instead of searching every installed
// font for a stand-in first.

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <utility>

#include "qt_app.h"
#include "windows/fonts.h"

namespace trimba {
namespace {

TEST(WindowFonts, AFamilyThatIsMissingIsAskedForByTheOneInstalledForIt) {
    testing::qtApp();
    const std::pair<const char*, QString> families[] = {
        {"Times New Roman", QStringLiteral("Liberation Serif")},
        {"Arial", QStringLiteral("Liberation Sans")},
        {"MS Sans Serif", QStringLiteral("Liberation Sans")},
    };
    for (const auto& [named, standIn] : families) {
        SCOPED_TRACE(named);
        if (!QFontDatabase::hasFamily(named) && !QFontDatabase::hasFamily(standIn))
            GTEST_SKIP() << "neither " << named << " nor " << standIn.toStdString()
                         << " is installed";
        const QFont font = windowFont(named, 12, true);
        // The family asked for, spelt as installed, is the one drawn with: the named one where
        // it is installed, else its stand-in.
        const QString expected =
            QFontDatabase::hasFamily(named) ? QString::fromUtf8(named) : standIn;
        EXPECT_EQ(font.family(), expected);
        EXPECT_EQ(QFontInfo(font).family(), expected);
    }
    // The application's font, which the menus and message boxes use, is found the same way.
    EXPECT_EQ(QFontInfo(QApplication::font()).family(), QApplication::font().family());
}

}  // namespace
}  // namespace trimba
