// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The table on a virtual clock, in a directory of its own, without the decorations' timers,
// shown and made the active window as the user sees it. Test files add their own helpers on
// top of it.

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include "base/clock.h"
#include "base/random.h"
#include "qt_app.h"
#include "table/game.h"
#include "windows/table_app.h"
#include "windows/table_window.h"

namespace trimba::testing {

struct TableFixture {
    TableFixture() : app(clock, random, GameSetup{dir.path().toStdString(), false}) {
        app.window().show();
        app.window().refresh();
        // Shortcuts and accelerators reach the active window only.
        QApplication::setActiveWindow(&app.window());
        EXPECT_TRUE(QTest::qWaitForWindowActive(&app.window()));
    }
    Game& game() { return app.game(); }
    TableWindow& window() { return app.window(); }

    QApplication& qt = qtApp();
    QTemporaryDir dir;
    VirtualClock clock;
    Random random{1};
    TableApp app;
};

}  // namespace trimba::testing
