// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one QApplication of the Qt view tests (run under the offscreen platform).

#include <QApplication>
#include <QFont>

#include "windows/fonts.h"

namespace trimba::testing {

inline QApplication& qtApp() {
    static int argc = 1;
    static char name[] = "windows_tests";
    static char* argv[] = {name, nullptr};
    // Never destroyed: tearing Qt down among the other static objects at exit crashes.
    static QApplication* app = [] {
        auto* made = new QApplication(argc, argv);
        installFonts();  // the fonts the game itself sets up
        return made;
    }();
    return *app;
}

}  // namespace trimba::testing
