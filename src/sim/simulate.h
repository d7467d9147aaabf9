// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// `trimba-sim simulate`: whole games on the real engine in virtual time, the user's seat
// played by a policy, with the books and the table's rules checked after every step.

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "base/file_store.h"
#include "sim/state_json.h"

namespace trimba::sim {

// How the user's seat plays.
enum class UserPolicy {
    Caller,    // calls when it can, else folds; opens when allowed and affordable after 3 laps
    Strategy,  // the opponents' own choice, with Трус's threshold
    Random,    // a uniformly random allowed action
};

// "caller", "strategy" or "random"; false for any other name.
bool parsePolicy(const std::string& name, UserPolicy& out);

struct SimulateOptions {
    int games = 1;
    std::uint64_t seed = 1;
    UserPolicy user = UserPolicy::Caller;
    int jobs = 1;
};

// What one game did.
struct GameResult {
    std::int64_t deals = 0;
    bool userWon = false;
    std::array<std::int64_t, 4> dealsWon{};
    std::int64_t splits = 0;
    std::int64_t stakeSum = 0;  // the stakes reached at the showdowns
    std::int64_t maxStake = 0;
    std::int64_t maxMoney = 0;
    std::int64_t moneyCreated = 0;
    std::int64_t moneyRemoved = 0;
    std::uint64_t signature = 0;
};

// A broken check or a game that does not end: where it happened and what broke.
class SimulationFailure : public std::runtime_error {
  public:
    SimulationFailure(const std::string& what, std::uint64_t atSeed, int inGame,
                      std::int64_t atDeal)
        : std::runtime_error(what), seed(atSeed), game(inGame), deal(atDeal) {}
    std::uint64_t seed;
    int game;
    std::int64_t deal;
};

// The seed of game number `game` (0-based) of a run seeded with `seed`.
std::uint64_t gameSeed(std::uint64_t seed, int game);

// Plays one whole game seeded with `seed`, its files in `files`. Throws SimulationFailure
// (with game number `game`) when a check breaks.
GameResult playGame(std::uint64_t seed, int game, UserPolicy user, FileStore& files);

struct Summary {
    int games = 0;
    std::int64_t deals = 0;
    int userWon = 0, userLost = 0;
    std::array<std::int64_t, 4> dealsWon{};
    std::int64_t splits = 0;
    double meanDealsPerGame = 0;
    std::int64_t maxDealsPerGame = 0;
    double meanStake = 0;
    std::int64_t maxStake = 0;
    std::int64_t maxMoney = 0;
    std::int64_t moneyCreated = 0;
    std::int64_t moneyRemoved = 0;
    std::uint64_t signature = 0;
    double seconds = 0;
    double dealsPerSecond = 0;
};

// Plays the games on `jobs` threads; the summary is the same for any number of jobs.
// Throws SimulationFailure for the first failing game.
Summary simulate(const SimulateOptions& options);

Json summaryJson(const Summary& s);
std::string summaryText(const Summary& s);

}  // namespace trimba::sim
