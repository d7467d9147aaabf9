// SPDX-License-Identifier: GPL-3.0-or-later
// The additions' own rules, apart from a table: the points in words, the table of every kind
// of hand, the user's chance of taking the pot, and the statistics and their file.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "additions/chances.h"
#include "additions/points_text.h"
#include "additions/statistics.h"
#include "hands/hand_points.h"
#include "showdown/showdown_rules.h"
#include "support/test_table.h"

namespace trimba {
namespace {

TEST(PointsText, RussianPluralAfterEveryKindOfNumber) {
    const std::pair<int, const char*> cases[] = {
        {0, "0 очков"},    {1, "1 очко"},      {2, "2 очка"},      {4, "4 очка"},
        {5, "5 очков"},    {10, "10 очков"},   {11, "11 очков"},   {12, "12 очков"},
        {14, "14 очков"},  {20, "20 очков"},   {21, "21 очко"},    {22, "22 очка"},
        {30, "30 очков"},  {31, "31 очко"},    {32, "32 очка"},    {33, "33 очка"},
        {101, "101 очко"}, {111, "111 очков"}, {112, "112 очков"}, {122, "122 очка"},
    };
    for (const auto& [n, text] : cases)
        EXPECT_EQ(pointsText(n), text);
    EXPECT_STREQ(russianPlural(-21, "a", "b", "c"), "a");
}

TEST(PointsText, EveryKindOfHandIsWorthItsPointsAndTheCountsCoverEveryHand) {
    int previous = 0;
    for (const HandKind& kind : handKinds()) {
        EXPECT_GE(kind.points, previous) << kind.description.source;
        previous = kind.points;
        EXPECT_EQ(handPoints(kind.example[0], kind.example[1], kind.example[2]), kind.points)
            << kind.description.source;
    }
    int total = 0;
    for (int points : {10, 11, 20, 21, 22, 30, 31, 32, 33}) {
        EXPECT_GT(handsWorth(points), 0) << points;
        total += handsWorth(points);
    }
    EXPECT_EQ(total, 1330);
    EXPECT_EQ(handsWorth(33), 10);
    EXPECT_EQ(handsWorth(12), 0);
}

// The user's share of the pot, as the showdown's rules pay it, for a set of scores.
double showdownShare(const std::array<int, kSeats>& score) {
    const ShowdownOutcome outcome = decideShowdown(score);
    for (Seat w : outcome.winners)
        if (w == 0) return 1.0 / static_cast<double>(outcome.winners.size());
    return 0.0;
}

TEST(Chances, TheUsersShareIsWhatTheShowdownPaysForEveryScore) {
    const int values[] = {10, 11, 20, 21, 22, 30, 31, 32, 33};
    const int out = -100;  // a seat not in the deal
    std::array<int, 10> opponentValues{};
    opponentValues[0] = out;
    std::copy(std::begin(values), std::end(values), opponentValues.begin() + 1);
    int checked = 0;
    for (int user : values)
        for (int a : opponentValues)
            for (int b : opponentValues)
                for (int c : opponentValues) {
                    std::array<int, kSeats> score = {user, a == out ? -1 : a, b == out ? -2 : b,
                                                     c == out ? -3 : c};
                    std::array<int, 3> held{};
                    int count = 0;
                    for (int v : {a, b, c})
                        if (v != out) held[count++] = v;
                    ASSERT_DOUBLE_EQ(userShare(user, held, count), showdownShare(score))
                        << user << " " << a << " " << b << " " << c;
                    ++checked;
                }
    EXPECT_EQ(checked, 9000);
}

std::array<CardCode, 3> hand(const char* a, const char* b, const char* c) {
    return {a, b, c};
}

TEST(Chances, HandsWorkedOutByHand) {
    struct Case {
        std::array<CardCode, 3> cards;
        int opponents;
        double chance;
        const char* why;
    };
    const Case cases[] = {
        // The Joker with the ace and king of clubs (32) loses only to the three other aces,
        // one hand of the 816 an opponent may hold; two and three opponents hold it twice and
        // three times as often, and never together.
        {hand("hh", "ka", "kk"), 1, 815.0 / 816, "32 against one"},
        {hand("hh", "ka", "kk"), 2, 814.0 / 816, "32 against two"},
        // Three kings (30): of the 816 hands 71 are worth more (48 of 31, 13 of 32, 10 of 33)
        // and 19 as much (12 of three tens, jacks or queens, 7 of one suit without the ace),
        // a tie paying half the pot.
        {hand("kk", "bk", "pk"), 1, (816 - 71 - 19 + 19 / 2.0) / 816, "three kings"},
        // Three aces are the best hand there is: no other hand reaches 33 beside them.
        {hand("ka", "ba", "ca"), 2, 1.0, "three aces"},
        {hand("k0", "bj", "pq"), 0, 1.0, "alone in the deal"},
        {hand("ka", "ka", "ca"), 1, 0.0, "not three cards"},
        {hand("ka", "zz", "ca"), 1, 0.0, "not a card"},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(userChance(c.cards, c.opponents), c.chance, 1e-12) << c.why;
        EXPECT_NEAR(userChanceExact(c.cards, c.opponents), c.chance, 1e-12) << c.why;
    }
    // Against three opponents the chance is taken from the sample.
    EXPECT_NEAR(userChance(hand("hh", "ka", "kk"), 3), 813.0 / 816, 0.005);
    EXPECT_EQ(userChance(hand("hh", "ka", "kk"), 3), userChance(hand("kk", "hh", "ka"), 3))
        << "the same sample whatever the order of the cards";
}

TEST(Chances, TheSampleAgreesWithEveryDealWithinHalfAPercent) {
    for (const auto& cards : {hand("kk", "bk", "pk"), hand("c0", "pj", "bq")}) {
        const double exact = userChanceExact(cards, 3);
        const double sampled = userChanceSampled(cards, 3, kChanceSamples);
        EXPECT_NEAR(sampled, exact, 0.005) << cards[0] << cards[1] << cards[2];
        // Two opponents: the sample too stays close to the count of every deal.
        EXPECT_NEAR(userChanceSampled(cards, 2, kChanceSamples), userChanceExact(cards, 2), 0.005);
    }
}

TEST(Statistics, GamesAndDealsCountAsTheyEnd) {
    Statistics s;
    s.gameWon(600);
    s.dealPlayed(true, 120);
    s.dealPlayed(false, 0);
    s.gameWon(300);
    s.gameLost();
    s.gameWon(900);
    s.gameAbandoned();
    s.dealPlayed(true, 80);
    EXPECT_EQ(s.gamesPlayed(), 5);
    EXPECT_EQ(s.gamesWon, 3);
    EXPECT_EQ(s.fastestWonSeconds, 300);
    EXPECT_EQ(s.wonSeconds, 1800);
    EXPECT_EQ(s.longestRun, 2);
    EXPECT_EQ(s.currentRun, 0);
    EXPECT_EQ(s.dealsPlayed, 3);
    EXPECT_EQ(s.dealsWon, 2);
    EXPECT_EQ(s.largestPotWon, 120);
}

TEST(Statistics, ClockTexts) {
    EXPECT_EQ(secondsOfClock("00:00:00"), 0);
    EXPECT_EQ(secondsOfClock("01:02:03"), 3723);
    EXPECT_EQ(secondsOfClock("25:00:00"), 90000);
    for (const char* bad : {"", "1:02:03", "00:60:00", "00:00:6x", "00-00-00", "00:00:000"})
        EXPECT_EQ(secondsOfClock(bad), -1) << bad;
    EXPECT_EQ(clockOfSeconds(0), "0:00");
    EXPECT_EQ(clockOfSeconds(65), "1:05");
    EXPECT_EQ(clockOfSeconds(3723), "1:02:03");
}

TEST(StatisticsFile, KeepsEveryNumberAndRefusesAnythingElse) {
    testing::TempDir dir;
    const StatisticsFile file(dir.file("statistics.txt"));
    Statistics read;
    EXPECT_EQ(file.load(read), StatisticsFile::Read::Fresh);

    Statistics kept;
    kept.gameWon(754);
    kept.gameLost();
    kept.gameWon(301);
    kept.dealPlayed(true, 2400);
    kept.gameAbandoned();
    ASSERT_TRUE(file.save(kept));
    EXPECT_EQ(file.load(read), StatisticsFile::Read::Loaded);
    EXPECT_EQ(read, kept);

    const std::string whole = dir.read("statistics.txt");
    auto replaced = [&whole](const std::string& from, const std::string& to) {
        std::string text = whole;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    const std::string damaged[] = {
        "",
        std::string("\0\0\0\0", 4),
        replaced("trimba statistics 1", "trimba statistics 2"),
        replaced("gamesWon=2", "gamesWon=two"),
        replaced("gamesWon=2", "gamesWon=-2"),
        replaced("gamesWon=2", "gamesWon=2x"),
        replaced("gamesLost=1\n", ""),                      // a number missing
        replaced("gamesLost=1", "gamesLost=1\ngamesLost"),  // a line without a value
        replaced("dealsWon=1", "dealsWon=7"),               // more deals won than played
        replaced("longestRun=1", "longestRun=9"),           // a run longer than the games won
        replaced("fastestWonSeconds=301", "fastestWonSeconds=-1"),
        whole + std::string(5000, 'x'),
    };
    for (const std::string& bytes : damaged) {
        dir.write("statistics.txt", bytes);
        read.gameWon(1);
        EXPECT_EQ(file.load(read), StatisticsFile::Read::Damaged) << bytes.substr(0, 60);
        EXPECT_EQ(read, Statistics{}) << "afresh";
    }
    std::filesystem::remove(dir.path() / "statistics.txt");
    std::filesystem::create_directory(dir.path() / "statistics.txt");
    EXPECT_EQ(file.load(read), StatisticsFile::Read::Damaged);
    EXPECT_FALSE(file.save(kept));
}

}  // namespace
}  // namespace trimba
