// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The table on a virtual clock, in a directory of its own, without the decorations' timers,
// shown and made the active window as the user sees it. Test files add their own helpers on
// top of it.

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <cstdint>

#include "base/clock.h"
#include "base/random.h"
#include "qt_app.h"
#include "table/game.h"
#include "windows/table_app.h"
#include "windows/table_window.h"

namespace trimba::testing {

// A control the user could press now.
inline bool ready(const Control& c) {
    return c.visible && c.enabled;
}

// Moves the virtual clock on to the game's next timer when nothing is due yet; what is due
// already the driver runs by its own timer.
inline void moveTimeOnWhenNothingIsDue(TableApp& app, VirtualClock& clock) {
    const std::int64_t due = app.game().scheduler().nextDue();
    if (due != Scheduler::kNever && due > clock.steadyMs()) {
        clock.advanceTo(due);
        app.driver().reschedule();
    }
}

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
