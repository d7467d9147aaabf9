// SPDX-License-Identifier: GPL-3.0-or-later
// Whole simulated games: a run repeats for the same seed whatever the number of threads, and
// the user's policies play the game to its end with every check holding.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "sim/simulate.h"
#include "support/test_table.h"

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

// The shuffle's random stream and everything the games did, for a few seeds and policies: a
// change of any of them changes the signature.
TEST(SimSimulate, TheSignatureOfASeedStaysWhatItIs) {
    const struct {
        UserPolicy user;
        std::int64_t deals;
        const char* signature;
    } cases[] = {
        {UserPolicy::Strategy, 1797, "ad48801852afdb81"},
        {UserPolicy::Caller, 634, "e2feb38ac3889908"},
        {UserPolicy::Random, 109, "cd643fcefb006175"},
    };
    for (const auto& c : cases) {
        SimulateOptions options;
        options.games = 8;
        options.seed = 1;
        options.user = c.user;
        const Json j = summaryJson(simulate(options));
        EXPECT_EQ(j["deals"], c.deals);
        EXPECT_EQ(j["signature"], c.signature);
    }
}

// A simulated game keeps its options and records in the store it is given: a won game's
// records are there, and the current folder, where the game keeps its files, stays empty.
TEST(SimSimulate, AGameKeepsItsFilesInItsStoreAndNoneOnTheDisk) {
    trimba::testing::TempDir dir;
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
    MemoryFiles files;
    bool won = false;
    for (int game = 0; game < 10 && !won; ++game) {
        files.clear();
        won = playGame(gameSeed(1, game), game, UserPolicy::Strategy, files).userWon;
    }
    std::filesystem::current_path(before);
    ASSERT_TRUE(won);
    const FileHead records = files.readHead("trimba2.dll", 4096);
    ASSERT_EQ(records.status, FileHead::Status::Ok);
    EXPECT_NE(records.bytes.find("\xC8\xE3\xF0\xEE\xEA"), std::string::npos);  // "Игрок"
    EXPECT_EQ(files.readHead("option.dll", 4096).status, FileHead::Status::Ok);
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

}  // namespace
}  // namespace trimba::sim
