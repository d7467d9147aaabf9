// SPDX-License-Identifier: GPL-3.0-or-later
// The command line of trimba-sim: usage errors, the one-hand commands and the strategy commands.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <sstream>
#include <thread>
#include <vector>

#include "sim/cli.h"

namespace trimba::sim {
namespace {

struct CliRun {
    int status = -1;
    std::string out, err;
};

CliRun runArgs(std::vector<const char*> args) {
    args.insert(args.begin(), "trimba-sim");
    std::ostringstream out, err;
    CliRun r;
    r.status = runCli(static_cast<int>(args.size()), args.data(), out, err);
    r.out = out.str();
    r.err = err.str();
    return r;
}

TEST(SimCli, UsageErrorsExitWithTwoAndSayWhatIsWrong) {
    const struct {
        std::vector<const char*> args;
        const char* errorMentions;
    } cases[] = {
        {{}, "subcommand"},
        {{"deal"}, "deal"},
        {{"score", "ka", "kk"}, "cards"},
        {{"score", "ka", "zz", "kk"}, "argument 2 'zz'"},
        {{"score", "ka", "kk", "ka"}, "argument 3 'ka'"},
        {{"strategy1", "--money", "100", "--stake", "10", "--seats", "4"}, "--dum"},
        {{"strategy1", "--money", "100", "--stake", "10", "--seats", "4", "--dum", "13"}, "--dum"},
        {{"strategy2", "--money", "100", "--stake", "10", "--seats", "2", "--points", "12", "--lap",
          "1", "--dum", "3"},
         "--points"},
        {{"simulate"}, "--games"},
        {{"simulate", "--games", "2", "--user", "gambler"}, "--user"},
        {{"simulate", "--games", "2", "--jobs", "0"}, "--jobs"},
        {{"simulate", "--games", "2147483648"}, "--games: Value 2147483648 not in range"},
        {{"script", "/nonexistent/dir/x.script"}, "/nonexistent/dir/x.script"},
        // A folder reads as nothing, a device as an endless stream: neither is a script.
        {{"script", "/"}, "/ is not a regular file or a pipe"},
        {{"script", "/dev/zero"}, "/dev/zero is not a regular file or a pipe"},
    };
    for (const auto& c : cases) {
        const CliRun r = runArgs(c.args);
        SCOPED_TRACE(r.err);
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find(c.errorMentions), std::string::npos);
        EXPECT_EQ(r.out, "");
    }
}

// The most games the command takes is a run like any other: it keeps a running summary, not
// something for every game. It plays on in a child process until it is stopped, where keeping
// a result for every game would have failed at once.
TEST(SimCli, TheLargestGameCountStartsPlaying) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const char* args[] = {"trimba-sim", "simulate", "--games", "2147483647"};
        std::ostringstream out, err;
        try {
            std::_Exit(runCli(4, args, out, err) == 0 ? 0 : 1);
        } catch (...) {
            std::_Exit(2);
        }
    }
    int status = 0;
    pid_t ended = 0;
    for (int k = 0; k < 40 && ended == 0; ++k) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        ended = ::waitpid(child, &status, WNOHANG);
    }
    EXPECT_EQ(ended, 0) << "the run ended at once, status " << status;
    if (ended == 0) {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
    }
}

TEST(SimCli, VersionHelpAndOneHand) {
    CliRun r = runArgs({"--version"});
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("trimba-sim 2.1.0"), std::string::npos);
    r = runArgs({"--help"});
    EXPECT_EQ(r.status, 0);
    for (const char* sub : {"score", "hands", "strategy1", "strategy2", "simulate", "script"})
        EXPECT_NE(r.out.find(sub), std::string::npos) << sub;

    r = runArgs({"score", "ka", "hh", "kk"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "32\n");
}

TEST(SimCli, HandsListsEveryHandOnceInOrder) {
    const CliRun r = runArgs({"hands"});
    ASSERT_EQ(r.status, 0);
    std::istringstream lines(r.out);
    std::vector<std::string> all;
    for (std::string line; std::getline(lines, line);)
        all.push_back(line);
    ASSERT_EQ(all.size(), 1330u);
    EXPECT_EQ(all.front().substr(0, 9), "ka k0 kj ");
    EXPECT_EQ(all.back().substr(0, 9), "cj cq ck ");
    EXPECT_NE(std::find(all.begin(), all.end(), "ka ba ca 33"), all.end());
    EXPECT_NE(std::find(all.begin(), all.end(), "k0 bj pq 10"), all.end());
}

}  // namespace
}  // namespace trimba::sim
