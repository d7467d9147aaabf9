// SPDX-License-Identifier: GPL-3.0-or-later
// The records file: presets, entering a won game, and every kind of bad file.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "records/name_entry_window.h"
#include "records/records_file.h"
#include "support/test_table.h"

namespace trimba {
namespace {

namespace fs = std::filesystem;

// The preset rows as the file holds them, in CP1251.
const std::string kDervishev =
    "00:00:00  \xC4\xE5\xF0\xE2\xE8\xF8\xE5\xE2 \xCA\xE8\xF0\xF1\xE0\xED\r\n";
const std::string kTulyagin = "00:40:00  \xD2\xF3\xEB\xFF\xE3\xE8\xED \xC1\xEE\xF2\xE8\xF0\r\n";
const std::string kLadogin = "01:00:00  \xCB\xE0\xE4\xEE\xE3\xE8\xED \xC5\xE2\xF1\xE5\xE9\r\n";
const std::string kEmpty = "23:59:59   \r\n";

std::string repeated(const std::string& line, int times) {
    std::string s;
    for (int k = 0; k < times; ++k)
        s += line;
    return s;
}

const std::string kPresetFile = kDervishev + kTulyagin + kLadogin + repeated(kEmpty, 7);

bool runningAsRoot() {
    return ::geteuid() == 0;
}

struct RecordsFile : ::testing::Test {
    testing::TestTable t;
    Game& g = t.game();
    std::vector<std::string> formColors;  // "k:RRGGBB" of the records window's red rows

    void SetUp() override {
        // The winner confirms the name offered; the records window is only looked at.
        t.platform().onModal = [](WindowModel& w) {
            if (w.name() == "Form5") w.click("Command1");
        };
    }
    std::string file() { return t.dir().read("trimba2.dll"); }
    // Loads the file and enters a game won in `time`, as the end of a won game does.
    void win(const std::string& time) {
        g.record1();
        g.tnow = time;
        g.saverec();
    }
};

TEST_F(RecordsFile, FirstStartWritesThePresetsWithoutLoadingThem) {
    g.record1();
    EXPECT_EQ(file(), kPresetFile);
    for (int j = 0; j < 16; ++j) {
        EXPECT_FALSE(g.recordRows[j].has_value()) << j;
        EXPECT_FALSE(g.recordRowsRead[j].has_value()) << j;
    }
    g.record1();
    EXPECT_EQ(g.recordRows[2], "00:40:00  Тулягин Ботир");
    EXPECT_EQ(g.recordRows[10], "23:59:59   ");
    EXPECT_EQ(g.recordRowsRead[1], "00:00:00  Дервишев Кирсан");
    EXPECT_TRUE(t.platform().windows.empty());
}

TEST_F(RecordsFile, AGameWonIn25MinutesEntersTheSecondRow) {
    t.dir().write("trimba2.dll", kPresetFile);
    win("00:25:13");
    EXPECT_EQ(file(), kDervishev + "00:25:13 \xC8\xE3\xF0\xEE\xEA\r\n" + kTulyagin + kLadogin +
                          repeated(kEmpty, 6));
    EXPECT_EQ(g.nnn, 2);
    EXPECT_EQ(t.platform().windows, (std::vector<std::string>{"Form5", "Form3"}));
    EXPECT_TRUE(t.platform().boxes.empty());
}

TEST_F(RecordsFile, AWonGameGoesBelowEqualTimesAndAboveTheFirstSlowerOne) {
    struct Case {
        const char* time;
        int row;  // 0: enters nowhere
    };
    const Case cases[] = {
        {"00:00:00", 2},  // the first row is never displaced
        {"00:39:59", 2}, {"00:40:00", 3}, {"00:40:01", 3}, {"01:00:00", 4},
        {"01:30:00", 4}, {"23:59:58", 4}, {"23:59:59", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        testing::TestTable fresh;
        Game& game = fresh.game();
        fresh.platform().onModal = [](WindowModel& w) {
            if (w.name() == "Form5") w.click("Command1");
        };
        fresh.dir().write("trimba2.dll", kPresetFile);
        game.record1();
        game.tnow = c.time;
        game.saverec();
        const std::string after = fresh.dir().read("trimba2.dll");
        if (c.row == 0) {
            EXPECT_EQ(after, kPresetFile);
            EXPECT_EQ(game.nnn, 0);
            EXPECT_TRUE(fresh.platform().windows.empty());
            continue;
        }
        EXPECT_EQ(game.nnn, c.row);
        std::vector<std::string> lines = {kDervishev, kTulyagin, kLadogin};
        lines.resize(10, kEmpty);
        lines.insert(lines.begin() + (c.row - 1),
                     std::string(c.time) + " \xC8\xE3\xF0\xEE\xEA\r\n");
        lines.pop_back();
        std::string expected;
        for (const std::string& l : lines)
            expected += l;
        EXPECT_EQ(after, expected);
    }
}

TEST_F(RecordsFile, AFullTableOfFasterGamesAsksNothing) {
    t.dir().write("trimba2.dll", repeated("00:10:00 Fast\r\n", 10));
    win("00:10:00");
    EXPECT_TRUE(t.platform().windows.empty());
    EXPECT_EQ(file(), repeated("00:10:00 Fast\r\n", 10));
    EXPECT_EQ(g.nnn, 0);
}

// An empty place, never read or read empty, takes any time: a short table fills up place by
// place below its full rows, which keep their order.
TEST_F(RecordsFile, EmptyPlacesTakeAnyTime) {
    t.dir().write("trimba2.dll", "00:10:00 A\r\n00:20:00 B\r\n");
    win("23:59:59");
    EXPECT_EQ(g.nnn, 3);
    EXPECT_EQ(file(), "00:10:00 A\r\n00:20:00 B\r\n23:59:59 \xC8\xE3\xF0\xEE\xEA\r\n" +
                          repeated("\r\n", 7));

    // The rows written empty are empty places when read again.
    win("00:15:00");
    EXPECT_EQ(g.nnn, 2);
    win("01:00:00");
    EXPECT_EQ(g.nnn, 4);
    EXPECT_EQ(file(),
              "00:10:00 A\r\n00:15:00 \xC8\xE3\xF0\xEE\xEA\r\n00:20:00 B\r\n"
              "01:00:00 \xC8\xE3\xF0\xEE\xEA\r\n23:59:59 \xC8\xE3\xF0\xEE\xEA\r\n" +
                  repeated("\r\n", 5));
}

// A file of which no row can be read (no line end in it: its one line may be cut off) leaves
// every place empty: the first win takes the first place.
TEST_F(RecordsFile, AFileWithoutReadableRowsTakesTheFirstWin) {
    t.dir().write("trimba2.dll", std::string(kRecordsReadLimit + 10, 'x'));
    win("02:00:00");
    EXPECT_EQ(g.nnn, 1);
    EXPECT_EQ(file(), "02:00:00 \xC8\xE3\xF0\xEE\xEA\r\n" + repeated("\r\n", 9));
}

TEST_F(RecordsFile, AShortFileLoadsItsLinesAndLeavesTheOtherRowsAsTheyWere) {
    g.recordRows[4] = "earlier";
    g.recordRowsRead[4] = "earlier";
    t.dir().write("trimba2.dll", "00:01:00 a\r\n00:02:00 b\r\n00:03:00 c");
    g.record1();
    EXPECT_EQ(g.recordRows[1], "00:01:00 a");
    EXPECT_EQ(g.recordRows[3], "00:03:00 c");
    EXPECT_EQ(g.recordRowsRead[3], "00:03:00 c");
    EXPECT_EQ(g.recordRows[4], "earlier");
    EXPECT_FALSE(g.recordRows[5].has_value());
}

// Files that no one wrote through the game: each gives its fallback, and the file stays
// exactly as it was.
TEST_F(RecordsFile, BadFilesAreReadWithoutHarm) {
    const std::string tenGood = repeated("00:10:00 x\r\n", 10);
    std::string huge = tenGood;
    huge.resize(24 * 1024 * 1024, 'z');
    struct Case {
        const char* label;
        std::string bytes;
        std::vector<std::string> rows;  // expected rows 1.. after loading; the rest: "keep"
    };
    const std::vector<Case> cases = {
        {"empty", "", {}},
        {"eleven lines", tenGood + "00:00:01 extra\r\n",
         std::vector<std::string>(10, "00:10:00 x")},
        {"short lines", "a\r\n\r\nbc\r\n", {"a", "", "bc"}},
        {"LF and lone CR line ends",
         "00:01:00 a\n00:02:00 b\r00:03:00 c\r\n",
         {"00:01:00 a", "00:02:00 b", "00:03:00 c"}},
        {"binary junk",
         std::string("\x00\xFF\x01\r\n\x7F\x80", 7),
         {std::string("\x00\xD1\x8F\x01", 4), "\x7F\xD0\x82"}},
        {"a UTF-8 file", "00:01:00 Игрок\r\n", {"00:01:00 Р\u0098РіСЂРѕРє"}},
        {"many megabytes after ten lines", huge, std::vector<std::string>(10, "00:10:00 x")},
        {"one line of many megabytes", std::string(24 * 1024 * 1024, '7'), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        testing::TestTable fresh;
        Game& game = fresh.game();
        for (int j = 1; j <= 10; ++j)
            game.recordRows[j] = game.recordRowsRead[j] = "keep";
        fresh.dir().write("trimba2.dll", c.bytes);
        game.record1();
        for (int j = 1; j <= 10; ++j) {
            const std::string expected =
                static_cast<std::size_t>(j) <= c.rows.size() ? c.rows[j - 1] : "keep";
            EXPECT_EQ(game.recordRows[j], expected) << j;
            EXPECT_EQ(game.recordRowsRead[j], expected) << j;
        }
        EXPECT_TRUE(fresh.dir().read("trimba2.dll") == c.bytes);
    }
}

// A file someone saved in UTF-8 reads as other letters, but a new record keeps its bytes.
TEST_F(RecordsFile, AUtf8FileKeepsItsBytesThroughANewRecord) {
    const std::string line = "00:30:00 Шишкин Илья\r\n";  // holds the byte 0x98 in UTF-8
    t.dir().write("trimba2.dll", repeated(line, 10));
    win("00:20:00");
    EXPECT_EQ(file(), "00:20:00 \xC8\xE3\xF0\xEE\xEA\r\n" + repeated(line, 9));
}

TEST_F(RecordsFile, AFolderOfThatNameIsNeitherReadNorReplaced) {
    fs::create_directory(t.dir().path() / "trimba2.dll");
    g.recordRows[1] = g.recordRowsRead[1] = "00:05:00 keep";
    g.record1();
    EXPECT_EQ(g.recordRows[1], "00:05:00 keep");
    EXPECT_TRUE(fs::is_directory(t.dir().path() / "trimba2.dll"));
}

// A missing file that cannot be made leaves the records empty, silently; a win then takes
// the first empty place, and its save says that it failed.
TEST_F(RecordsFile, WhenThePresetsCannotBeWrittenTheRecordsStayEmpty) {
    {
        const testing::DiskFull full;
        g.record1();
        EXPECT_FALSE(fs::exists(t.dir().path() / "trimba2.dll"));
        EXPECT_TRUE(t.platform().boxes.empty());
        win("00:25:13");
    }
    EXPECT_FALSE(fs::exists(t.dir().path() / "trimba2.dll"));
    EXPECT_EQ(t.platform().windows, std::vector<std::string>{"Form5"});
    ASSERT_EQ(t.platform().boxes.size(), 1u);
    EXPECT_EQ(t.platform().boxes[0].text, "Результат не записан.");
    EXPECT_EQ(g.nnn, 1);
}

TEST_F(RecordsFile, WhenTheFolderIsReadOnlyThePresetsAreSkippedSilently) {
    if (runningAsRoot()) GTEST_SKIP() << "permission bits do not stop root";
    fs::permissions(t.dir().path(), fs::perms::owner_read | fs::perms::owner_exec);
    win("00:25:13");
    fs::permissions(t.dir().path(), fs::perms::owner_all);
    EXPECT_FALSE(fs::exists(t.dir().path() / "trimba2.dll"));
    // The win took the first empty place and could not be saved.
    EXPECT_EQ(t.platform().windows, std::vector<std::string>{"Form5"});
    ASSERT_EQ(t.platform().boxes.size(), 1u);
    EXPECT_EQ(t.platform().boxes[0].text, "Результат не записан.");
}

// A record that cannot be written: the message, no records window, and the old file whole.
TEST_F(RecordsFile, AFailedWriteSaysSoAndKeepsTheOldFile) {
    struct Case {
        const char* label;
        bool needsNonRoot;
        std::function<void(testing::TempDir&)> spoil;  // after the file was read
        std::function<void(testing::TempDir&)> mend;
    };
    constexpr fs::perms readOnly = fs::perms::owner_read | fs::perms::owner_exec;
    std::optional<testing::DiskFull> full;
    const std::vector<Case> cases = {
        {"a folder of that name", false,
         [](testing::TempDir& d) {
             fs::remove(d.path() / "trimba2.dll");
             fs::create_directory(d.path() / "trimba2.dll");
         },
         [](testing::TempDir&) {}},
        {"a full disk", false, [&full](testing::TempDir&) { full.emplace(); },
         [&full](testing::TempDir&) { full.reset(); }},
        {"a read-only file", true,
         [](testing::TempDir& d) {
             fs::permissions(d.path() / "trimba2.dll", fs::perms::owner_read);
         },
         [](testing::TempDir&) {}},
        {"a read-only folder", true,
         [](testing::TempDir& d) { fs::permissions(d.path(), readOnly); },
         [](testing::TempDir& d) { fs::permissions(d.path(), fs::perms::owner_all); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        if (c.needsNonRoot && runningAsRoot()) continue;
        testing::TestTable fresh;
        Game& game = fresh.game();
        fresh.platform().onModal = [](WindowModel& w) {
            if (w.name() == "Form5") w.click("Command1");
        };
        fresh.dir().write("trimba2.dll", kPresetFile);
        game.record1();
        c.spoil(fresh.dir());
        game.tnow = "00:25:13";
        game.saverec();
        c.mend(fresh.dir());
        ASSERT_EQ(fresh.platform().boxes.size(), 1u);
        const MessageBoxRequest& box = fresh.platform().boxes[0];
        EXPECT_EQ(box.text, "Результат не записан.");
        EXPECT_EQ(box.title, "Ошибка I/O");
        EXPECT_EQ(box.buttons, MsgButtons::Ok);
        EXPECT_EQ(box.icon, MsgIcon::None);
        EXPECT_EQ(fresh.platform().windows, std::vector<std::string>{"Form5"});
        EXPECT_EQ(game.recordRows[2], "00:25:13 Игрок");  // kept in memory only
        if (fs::is_regular_file(fresh.dir().path() / "trimba2.dll")) {
            EXPECT_EQ(fresh.dir().read("trimba2.dll"), kPresetFile);
        }
        // The next reading brings back what the file holds.
        if (std::string(c.label) == "a read-only file") {
            game.record1();
            EXPECT_EQ(game.recordRows[2], "00:40:00  Тулягин Ботир");
        }
    }
}

}  // namespace
}  // namespace trimba
