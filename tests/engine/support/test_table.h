// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A table for the engine tests: a Game on a virtual clock and a recording platform, with its
// files in a fresh temporary directory.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "base/clock.h"
#include "base/random.h"
#include "base/virtual_time.h"
#include "support/recording_platform.h"
#include "table/game.h"

namespace trimba::testing {

// A fresh directory under the system's temporary directory, removed at the end.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    const std::filesystem::path& path() const { return m_path; }
    std::string file(const std::string& name) const { return (m_path / name).string(); }
    void write(const std::string& name, const std::string& bytes) const;
    std::string read(const std::string& name) const;

  private:
    std::filesystem::path m_path;
};

// A full disk for the life of the object: files of this process cannot grow beyond `bytes`
// (the limit holds for root too).
class DiskFull {
  public:
    explicit DiskFull(std::uint64_t bytes = 0);
    ~DiskFull();
    DiskFull(const DiskFull&) = delete;
    DiskFull& operator=(const DiskFull&) = delete;

  private:
    std::uint64_t m_previousSoft = 0;
    void (*m_previousHandler)(int) = nullptr;
};

class TestTable {
  public:
    explicit TestTable(std::uint64_t seed = 1, bool decorations = true, bool showMoves = true,
                       bool moneyLabels = true);

    Game& game() { return *m_game; }
    RecordingPlatform& platform() { return m_platform; }
    VirtualClock& clock() { return m_clock; }
    TempDir& dir() { return m_dir; }

    // The program starts (Form_Load): the splash, then the first deal by itself.
    void start();
    // Runs until the deal step has run and the turn controller waits for its first tick.
    bool runUntilDealt(std::int64_t limitMs = 20000);
    // Runs virtual time for `ms` milliseconds.
    void run(std::int64_t ms);
    // Runs until `stop` holds, for at most `limitMs`; true when it held.
    bool runUntil(const std::function<bool()>& stop, std::int64_t limitMs = 3600000);
    // Runs until the user's buttons wait for a click (or the limit passes).
    bool runUntilUserTurn(std::int64_t limitMs = 3600000);

  private:
    TempDir m_dir;
    VirtualClock m_clock;
    Random m_random;
    RecordingPlatform m_platform;
    std::unique_ptr<Game> m_game;
};

}  // namespace trimba::testing
