// SPDX-License-Identifier: GPL-3.0-or-later
// Whole simulated games: a run repeats for the same seed whatever the number of threads, and
// the user's policies play the game to its end with every check holding.
#include <gtest/gtest.h>

#include "sim/simulate.h"

namespace trimba::sim {
namespace {

Json withoutTimes(const Summary& s) {
    Json j = summaryJson(s);
    j.erase("seconds");
    j.erase("deals_per_second");
    return j;
}

TEST(SimSimulate, SameSeedSameSummaryForAnyNumberOfJobs) {
    SimulateOptions options;
    options.games = 6;
    options.seed = 11;
    options.user = UserPolicy::Random;
    const Json one = withoutTimes(simulate(options));
    options.jobs = 3;
    const Json three = withoutTimes(simulate(options));
    EXPECT_EQ(one, three);
    options.seed = 12;
    EXPECT_NE(withoutTimes(simulate(options))["signature"], one["signature"]);
}

TEST(SimSimulate, EveryPolicyPlaysWholeGames) {
    for (UserPolicy user : {UserPolicy::Caller, UserPolicy::Strategy, UserPolicy::Random}) {
        SimulateOptions options;
        options.games = 3;
        options.seed = 5;
        options.user = user;
        const Summary s = simulate(options);
        EXPECT_EQ(s.userWon + s.userLost, 3);
        const std::int64_t showdowns =
            s.dealsWon[0] + s.dealsWon[1] + s.dealsWon[2] + s.dealsWon[3] + s.splits;
        EXPECT_EQ(showdowns, s.deals);  // every deal ends in a showdown
        EXPECT_GE(s.maxStake, 10);
        EXPECT_GE(s.maxMoney, 500);
    }
}

}  // namespace
}  // namespace trimba::sim
