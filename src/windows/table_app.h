// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The desktop game put together: the system clock, the random generator, the Qt platform, the
// game and its table window, and the driver of the game's timers.

#include <memory>
#include <thread>

#include "additions/table_additions.h"
#include "settings/user_settings.h"
#include "table/game.h"
#include "windows/additions_views.h"
#include "windows/qt_platform.h"
#include "windows/scheduler_driver.h"
#include "windows/table_window.h"

namespace trimba {

// What the game does first, before it makes its QApplication: its helper threads are given
// one heap to share, Qt is told to send the window's pixels to the X server through the connection
// rather than shared memory (see table_app.cpp), and the system's font configuration (some
// thirty files) is read on a thread of its own while Qt connects to the display. Qt reads it
// when the splash lays out its first text, and would wait for it there. Call fontsRead() once
// the QApplication is made.
class StartUp {
  public:
    StartUp();
    ~StartUp();
    StartUp(const StartUp&) = delete;
    StartUp& operator=(const StartUp&) = delete;
    // Waits until the font configuration has been read.
    void fontsRead();

  private:
    std::thread m_fonts;
};

class TableApp {
  public:
    // The game runs on `clock` and `random`, in the directory of `setup`; the player's own
    // settings come from `settings` (none: the defaults, kept in memory only).
    TableApp(const Clock& clock, Random& random, GameSetup setup = {},
             SettingsStore* settings = nullptr);
    ~TableApp();

    // Starts the game (Form_Load): its splash comes on the screen first, the table window is
    // built while the splash is up and shown, centred, when it closes.
    void start();

    Game& game() { return *m_game; }
    // The table window, built on first use.
    TableWindow& window();
    QtPlatform& platform() { return m_platform; }
    SchedulerDriver& driver() { return *m_driver; }
    Settings& settings() { return m_settings; }
    TableAdditions& additions() { return *m_additions; }

  private:
    // The table window comes on the screen, centred, the first time only.
    void showTable();

    Settings m_settings;
    QtPlatform m_platform;
    std::unique_ptr<Game> m_game;
    std::unique_ptr<SchedulerDriver> m_driver;
    std::unique_ptr<TableWindow> m_window;
    std::unique_ptr<TableAdditions> m_additions;
    std::unique_ptr<HistoryView> m_history;
    std::thread m_chanceWorker;  // computes the user's chance off the table's thread
    bool m_tableShown = false;
};

}  // namespace trimba
