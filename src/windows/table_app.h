// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The desktop game put together: the system clock, the random generator, the Qt platform, the
// game and its table window, and the driver of the game's timers.

#include <functional>
#include <memory>
#include <thread>

#include "additions/table_additions.h"
#include "settings/user_settings.h"
#include "table/game.h"
#include "windows/additions_views.h"
#include "windows/qt_platform.h"
#include "windows/scheduler_driver.h"
#include "windows/start_up_cache.h"
#include "windows/table_window.h"

namespace trimba {

class TableApp;

// What the game does first, before it makes its QApplication: its helper threads are given
// one heap to share, Qt is told to send the window's pixels to the X server through the
// connection rather than shared memory (see table_app.cpp), and on a thread of its own, while
// Qt connects to the display, what the last start kept for this one is read (see
// StartUpCache). Where that cannot show the splash, the same thread reads the system's font
// configuration (some thirty files): Qt reads it when the splash lays out its first text, and
// would wait for it there.
class StartUp {
  public:
    // `cacheFile`: where starts keep what they drew for the next (none: nothing is kept).
    explicit StartUp(const QString& cacheFile = StartUpCache::userFile());
    ~StartUp();
    StartUp(const StartUp&) = delete;
    StartUp& operator=(const StartUp&) = delete;
    // Once the QApplication is made: waits until the font configuration has been read, and
    // lets the drawing ahead use what was kept for this screen.
    void applicationMade();
    // installFonts(), with the answers kept by the last start; after applicationMade().
    void installFonts();
    // Once `table` has been painted: the start is over, and what it drew is kept.
    void endWhenPainted(TableApp& table);

  private:
    std::unique_ptr<StartUpCache> m_cache;  // made on m_reading
    std::thread m_reading;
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
    // Runs once the table window has been painted for the first time.
    void whenTableFirstPainted(std::function<void()> fn) { m_tableFirstPainted = std::move(fn); }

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
    std::function<void()> m_tableFirstPainted;
};

}  // namespace trimba
