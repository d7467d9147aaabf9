// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The script driver: runs a script of commands against the real game on a virtual clock.
//
// It is also the game's platform. A message box or modal window that the game opens runs a
// nested script loop: the following lines are read and executed under it until a command
// answers the box or the window closes, while `run` keeps dispatching the timers, as the
// event loop does under a modal window in the desktop game.

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/clock.h"
#include "base/platform.h"
#include "base/random.h"
#include "settings/user_settings.h"
#include "sim/script_command.h"

namespace trimba {
class Game;
class TableAdditions;
}  // namespace trimba

namespace trimba::sim {

// The files of the script run's folder (the current directory) that keep its settings and
// its statistics.
inline constexpr const char* kScriptSettingsFile = "trimba-settings.txt";
inline constexpr const char* kScriptStatisticsFile = "trimba-statistics.txt";

class ScriptPlatform final : public Platform {
  public:
    ScriptPlatform(std::istream& in, std::ostream& out, std::ostream& err);
    ~ScriptPlatform() override;

    // Runs the whole script; returns the exit status (0, or 2 for a bad line).
    int run();
    // The game the script drives.
    Game& game() { return *m_game; }
    // The player's settings of this run: the defaults at first, kept in the run's folder.
    Settings& settings() { return m_settings; }
    TableAdditions& additions() { return *m_additions; }

    MsgAnswer messageBox(const MessageBoxRequest& request) override;
    void languageChosen(Language language) override;
    void showModal(WindowModel& window) override;
    void playSound(const std::string& fileName) override;
    void quit() override;

  private:
    // A message box or window waiting for the script.
    struct Frame {
        const MessageBoxRequest* box = nullptr;
        WindowModel* window = nullptr;
        std::optional<MsgAnswer> answer;
        std::int64_t closesAt = -1;  // when a box that closes by itself does
    };
    // The `run` under way: until when, and whether it stops as soon as the game waits.
    struct ActiveRun {
        std::int64_t until = 0;
        bool untilWait = true;
    };

    void loop();
    bool readLine(std::string& line);
    void execute(const ScriptCommand& c);
    void continueRun();
    bool innermostDone() const;
    bool gameWaits() const;
    WindowModel& topmost();
    void click(const std::string& name);
    void answer(const std::string& which);
    void close();
    void set(const std::string& field, std::int64_t value);
    void printState();
    void errorLine(const std::string& text);

    std::istream& m_in;
    std::ostream& m_out;
    std::ostream& m_err;
    int m_line = 0;
    VirtualClock m_clock;
    Random m_random{1};
    SettingsFile m_settingsFile{kScriptSettingsFile};
    Settings m_settings{&m_settingsFile, Settings::Start::Defaults};
    std::unique_ptr<Game> m_game;
    std::unique_ptr<TableAdditions> m_additions;
    std::vector<Frame*> m_frames;  // innermost last
    std::optional<ActiveRun> m_run;
    std::vector<std::string> m_sounds;
    bool m_started = false;
};

}  // namespace trimba::sim
