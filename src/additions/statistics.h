// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player's statistics over all his games: what the window "Статистика" shows. Kept in a
// file of their own beside the settings, written after every finished game.

#include <cstdint>
#include <string>

#include "base/types.h"

namespace trimba {

struct Statistics {
    int gamesWon = 0;
    int gamesLost = 0;
    int gamesAbandoned = 0;        // a new game begun, or the program ended, in mid-game
    std::int64_t wonSeconds = 0;   // the time of all won games together
    int fastestWonSeconds = -1;    // the fastest won game, -1 before the first
    int currentRun = 0;            // won games in a row up to the last game
    int longestRun = 0;            // the most won games in a row
    std::int64_t dealsPlayed = 0;  // deals dealt to the user
    std::int64_t dealsWon = 0;     // deals whose pot the user took or shared
    Money largestPotWon = 0;       // the most the user took from one pot

    int gamesPlayed() const { return gamesWon + gamesLost + gamesAbandoned; }
    bool operator==(const Statistics&) const = default;

    // A game ends: won (after `seconds`), lost or abandoned. Deals count as they are played.
    void gameWon(int seconds);
    void gameLost();
    void gameAbandoned();
    void dealPlayed(bool won, Money received);
};

// The seconds of a game clock's text "hh:mm:ss", -1 when it is not one.
int secondsOfClock(const std::string& text);
// "1:02:03" or "2:03" for a number of seconds.
std::string clockOfSeconds(std::int64_t seconds);

// The statistics file: text lines "name=value" under a first line that names the format.
class StatisticsFile {
  public:
    explicit StatisticsFile(std::string path);

    enum class Read { Fresh, Loaded, Damaged };
    // Reads the file into `statistics`: a missing file gives fresh statistics (Fresh), a file
    // that is not a whole statistics file gives them too (Damaged).
    Read load(Statistics& statistics) const;
    // Writes the statistics atomically; false when they could not be written.
    bool save(const Statistics& statistics) const;
    const std::string& path() const { return m_path; }

  private:
    std::string m_path;
};

}  // namespace trimba
