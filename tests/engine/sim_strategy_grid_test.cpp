// SPDX-License-Identifier: GPL-3.0-or-later
// trimba-sim strategy1 and strategy2 over every combination of money band (each side of every
// multiple of the stake), seats in the deal, points, lap and dum, each answer compared with
// the opponents' decision tables written out below in their own words: for every row, the
// last dum of each run of equal words ("8F 12C" = dum 1..8 fold, dum 9..12 call).
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "sim/cli.h"

namespace trimba::sim {
namespace {

// C call, A raise by 10, B raise by 20, O open, F fold.
char wordAt(const std::string& runs, int dum) {
    std::istringstream in(runs);
    int last = 0;
    char word = '?';
    while (in >> last >> word)
        if (dum <= last) return word;
    return '?';
}

std::string expectedLine(char word, int stake) {
    switch (word) {
        case 'C':
            return "1 " + std::to_string(stake) + " поддерживаю.\n";
        case 'A':
            return "2 " + std::to_string(stake + 10) + " увеличиваю на 10.\n";
        case 'B':
            return "3 " + std::to_string(stake + 20) + " увеличиваю на 20.\n";
        case 'O':
            return "4 " + std::to_string(stake) + " вскрываюсь.\n";
        case 'F':
            return "5 " + std::to_string(stake) + " пас.\n";
    }
    return "no word\n";
}

struct CliRun {
    int status = -1;
    std::string out, err;
};

CliRun runArgs(const std::vector<std::string>& args) {
    std::vector<const char*> argv{"trimba-sim"};
    for (const std::string& a : args)
        argv.push_back(a.c_str());
    std::ostringstream out, err;
    CliRun r;
    r.status = runCli(static_cast<int>(argv.size()), argv.data(), out, err);
    r.out = out.str();
    r.err = err.str();
    return r;
}

// Money on each side of every multiple 1..5 of the stake, on it, and far from all of them.
std::vector<int> moneyAround(int stake) {
    std::vector<int> m{-5, 0, 100 * stake};
    for (int times = 1; times <= 5; ++times)
        for (int delta : {-1, 0, 1})
            m.push_back(times * stake + delta);
    return m;
}

constexpr int kStakes[] = {10, 30};

// ---- Strategy 1: the money bands as the opponent compares them -----------------------------

struct Strategy1Row {
    bool threeOrMore;
    const char* runs;
};

// m greater than 4 x s; greater than 2 x s up to 4 x s; at most 2 x s.
constexpr Strategy1Row kAbove4x[] = {{true, "7C 10A 12B"}, {false, "3C 5A 12O"}};
constexpr Strategy1Row kAbove2x[] = {{true, "6C 12A"}, {false, "6C 12O"}};
constexpr Strategy1Row kAtMost2x[] = {{true, "12C"}, {false, "12O"}};

char strategy1Expects(int money, int stake, int seats, int dum) {
    const Strategy1Row* rows = money > 4 * stake   ? kAbove4x
                               : money > 2 * stake ? kAbove2x
                                                   : kAtMost2x;
    return wordAt(rows[seats >= 3 ? 0 : 1].runs, dum);
}

TEST(SimStrategyGrid, Strategy1AnswersEveryBandSeatCountAndDumAsItsTableSays) {
    for (int stake : kStakes)
        for (int money : moneyAround(stake))
            for (int seats = 1; seats <= 4; ++seats)
                for (int dum = 1; dum <= 12; ++dum) {
                    const CliRun r = runArgs({"strategy1", "--money", std::to_string(money),
                                              "--stake", std::to_string(stake), "--seats",
                                              std::to_string(seats), "--dum", std::to_string(dum)});
                    ASSERT_EQ(r.status, 0) << r.err;
                    ASSERT_EQ(r.out,
                              expectedLine(strategy1Expects(money, stake, seats, dum), stake))
                        << "money " << money << " stake " << stake << " seats " << seats << " dum "
                        << dum;
                }
}

// ---- Strategy 2: rich, middle and poor, each with its tables --------------------------------

constexpr int kAnyLap = 1000;

struct Strategy2Row {
    int pointsLow, pointsHigh;
    int lapFirst, lapLast;
    const char* runs;
};

constexpr Strategy2Row kRich3[] = {
    {10, 10, 1, kAnyLap, "12F"},       {11, 11, 1, 1, "8F 12C"},
    {11, 11, 2, kAnyLap, "12F"},       {20, 20, 1, 2, "6F 12C"},
    {20, 20, 3, kAnyLap, "9F 12C"},    {21, 21, 1, 2, "4F 12C"},
    {21, 21, 3, kAnyLap, "8F 12C"},    {22, 22, 1, 3, "7C 9F 12A"},
    {22, 22, 4, kAnyLap, "2F 12C"},    {30, 30, 1, 3, "6C 12A"},
    {30, 30, 4, kAnyLap, "7C 8F 12A"}, {31, 31, 1, 4, "5C 10A 12B"},
    {31, 31, 5, kAnyLap, "4C 12A"},    {32, 33, 1, 4, "6C 9A 12B"},
    {32, 33, 5, kAnyLap, "6C 12A"},
};

constexpr Strategy2Row kRich2[] = {
    {10, 10, 1, kAnyLap, "12O"}, {11, 11, 1, 1, "10O 12C"},      {11, 11, 2, kAnyLap, "12O"},
    {20, 20, 1, 2, "6O 12C"},    {20, 20, 3, kAnyLap, "9O 12C"}, {21, 21, 1, 2, "6O 12C"},
    {21, 21, 3, kAnyLap, "12O"}, {22, 22, 1, 3, "4C 9O 12A"},    {22, 22, 4, kAnyLap, "12O"},
    {30, 30, 1, 3, "6C 8O 12A"}, {30, 30, 4, kAnyLap, "12O"},    {31, 31, 1, 4, "1O 7C 10A 12B"},
    {31, 31, 5, kAnyLap, "12O"}, {32, 33, 1, 4, "6C 9A 12B"},    {32, 33, 5, kAnyLap, "12O"},
};

constexpr Strategy2Row kMiddle3[] = {
    {10, 11, 1, kAnyLap, "12F"},    {20, 20, 1, 2, "8F 12C"},    {20, 20, 3, kAnyLap, "12F"},
    {21, 21, 1, 2, "6F 12C"},       {21, 21, 3, kAnyLap, "12F"}, {22, 22, 1, 3, "7C 12F"},
    {22, 22, 4, kAnyLap, "12F"},    {30, 30, 1, 3, "8C 12F"},    {30, 30, 4, kAnyLap, "12F"},
    {31, 31, 1, 4, "9C 12F"},       {31, 31, 5, kAnyLap, "12F"}, {32, 33, 1, 4, "10C 12F"},
    {32, 33, 5, kAnyLap, "3C 12F"},
};

// Middle band with two seats or fewer: the last lap that still calls (0: opens at once).
constexpr struct {
    int pointsLow, pointsHigh, lastCallingLap;
} kMiddle2[] = {{10, 10, 0}, {11, 11, 2}, {20, 20, 3}, {21, 22, 4}, {30, 33, 5}};

template <std::size_t N>
char lookUp(const Strategy2Row (&rows)[N], int points, int lap, int dum) {
    for (const Strategy2Row& row : rows)
        if (points >= row.pointsLow && points <= row.pointsHigh && lap >= row.lapFirst &&
            lap <= row.lapLast)
            return wordAt(row.runs, dum);
    return '?';
}

// The money equal to the stake and equal to three stakes belong to the middle band.
char strategy2Expects(int money, int stake, int seats, int points, int lap, int dum) {
    const bool three = seats >= 3;
    if (money > 3 * stake)
        return three ? lookUp(kRich3, points, lap, dum) : lookUp(kRich2, points, lap, dum);
    if (money < stake) return 'F';
    if (three) return lookUp(kMiddle3, points, lap, dum);
    for (const auto& row : kMiddle2)
        if (points >= row.pointsLow && points <= row.pointsHigh)
            return lap <= row.lastCallingLap ? 'C' : 'O';
    return '?';
}

bool isHandPoints(int p) {
    for (int q : {10, 11, 20, 21, 22, 30, 31, 32, 33})
        if (p == q) return true;
    return false;
}

// One answer of strategy2 checked against the tables; points no hand can have are refused.
void checkStrategy2(int money, int stake, int seats, int points, int lap, int dum) {
    const CliRun r =
        runArgs({"strategy2", "--money", std::to_string(money), "--stake", std::to_string(stake),
                 "--seats", std::to_string(seats), "--points", std::to_string(points), "--lap",
                 std::to_string(lap), "--dum", std::to_string(dum)});
    SCOPED_TRACE(testing::Message() << "money " << money << " stake " << stake << " seats " << seats
                                    << " points " << points << " lap " << lap << " dum " << dum);
    if (!isHandPoints(points)) {
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find("--points"), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
        return;
    }
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, expectedLine(strategy2Expects(money, stake, seats, points, lap, dum), stake));
}

// The whole grid of seats, points, laps and dum for one amount of money against a stake of
// 10; each amount is a test of its own, so that they run side by side.
class Strategy2Grid : public testing::TestWithParam<int> {};

TEST_P(Strategy2Grid, AnswersEverySeatCountPointsLapAndDumAsTheTablesSay) {
    const int money = GetParam();
    for (int seats = 1; seats <= 4; ++seats)
        for (int points = 10; points <= 33; ++points)
            for (int lap = 1; lap <= 7; ++lap)
                for (int dum = 1; dum <= 12; ++dum) {
                    if (!isHandPoints(points) && (lap > 1 || dum > 1)) continue;
                    checkStrategy2(money, 10, seats, points, lap, dum);
                    if (testing::Test::HasFailure()) return;
                }
}

INSTANTIATE_TEST_SUITE_P(SimStrategyGrid, Strategy2Grid, testing::ValuesIn(moneyAround(10)),
                         [](const testing::TestParamInfo<int>& money) {
                             return money.param < 0 ? "minus" + std::to_string(-money.param)
                                                    : "money" + std::to_string(money.param);
                         });

// The bands follow the stake: around one and three stakes of 30, in the first lap.
TEST(SimStrategyGrid, Strategy2BandsFollowTheStake) {
    for (int money : {29, 30, 31, 89, 90, 91})
        for (int seats : {2, 3})
            for (int points : {10, 11, 20, 21, 22, 30, 31, 32, 33})
                for (int dum = 1; dum <= 12; ++dum) {
                    checkStrategy2(money, 30, seats, points, 1, dum);
                    if (HasFailure()) return;
                }
}

}  // namespace
}  // namespace trimba::sim
