// SPDX-License-Identifier: GPL-3.0-or-later
// The options file: reading the three numbers, every kind of bad file, writing them back,
// and how the back and the surface reach the table.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "support/test_table.h"

namespace trimba {
namespace {

namespace fs = std::filesystem;

// The tests write option.dll into a table's own folder, let Timm read it into the game's rsh, ssh
// and xx, and compare those three values, or the look of the table, with what is expected. Others
// go the opposite way, from the fields through writeOptions to the exact bytes. Malformed input
// gives all three defaults together, while a well-formed but odd back or surface number is kept as
// read. Each table has a folder to itself, so no file carries over between cases.
struct Options {
    int rsh, ssh, xx;
    bool operator==(const Options&) const = default;
};

// Lets a failed comparison print the three numbers; it stands in the namespace of Options so that
// GoogleTest finds it by argument lookup.
std::ostream& operator<<(std::ostream& os, const Options& o) {
    return os << "{" << o.rsh << ", " << o.ssh << ", " << o.xx << "}";
}

constexpr Options kDefaults{6, 0, 200};

// Runs one read on a fresh table. A null pointer writes no file at all, whereas an empty string
// writes an empty one, so the two cases stay apart.
Options readOptions(const std::string* bytes) {
    testing::TestTable t;
    Game& g = t.game();
    g.rsh = 3;  // not the defaults, so that a fallback shows
    g.ssh = 2;
    g.xx = 75;
    if (bytes) t.dir().write("option.dll", *bytes);
    g.Timm();
    return {g.rsh, g.ssh, g.xx};
}

TEST(OptionsFile, ReadsThreeWholeNumbersOrFallsBackToAllDefaults) {
    struct Case {
        const char* label;
        std::string bytes;
        Options expected;
    };
    // One bad number discards the good ones too: 2, 1, 99999 gives 6, 0, 200 and not 2, 1, 200. A
    // third number of zero or less is different, since it is well formed: 1, 1, -100 keeps both
    // ones and replaces only the last. The binary case passes its length because the text would
    // otherwise end at its first zero byte.
    const Case cases[] = {
        {"as the game writes it", " 2 \r\n 1 \r\n 125 \r\n", {2, 1, 125}},
        {"LF line ends", "4\n3\n700\n", {4, 3, 700}},
        {"one line, no line end", "1 2 75", {1, 2, 75}},
        {"extra lines after three numbers", " 5 \r\n 0 \r\n 100 \r\nwhatever\r\n", {5, 0, 100}},
        {"negative numbers", "-1 \r\n-7 \r\n 100 \r\n", {-1, -7, 100}},
        {"the 16-bit limits", "-32768\r\n32767\r\n 75 \r\n", {-32768, 32767, 75}},
        {"back 9 stays", " 9 \r\n 0 \r\n 200 \r\n", {9, 0, 200}},
        {"surface 7 stays", " 6 \r\n 7 \r\n 200 \r\n", {6, 7, 200}},
        {"a speed of 0 is taken as 200", " 6 \r\n 0 \r\n 0 \r\n", {6, 0, 200}},
        {"a negative speed is taken as 200", " 1 \r\n 1 \r\n-100 \r\n", {1, 1, 200}},
        {"empty", "", kDefaults},
        {"two lines", " 2 \r\n 1 \r\n", kDefaults},
        {"words", "back\r\ngreen\r\nfast\r\n", kDefaults},
        {"a number with a fraction", " 6.5 \r\n 0 \r\n 200 \r\n", kDefaults},
        {"a number glued to a word", " 2 \r\n 1x \r\n 200 \r\n", kDefaults},
        {"above 16 bits", " 2 \r\n 1 \r\n 99999 \r\n", kDefaults},
        {"below 16 bits", "-32769 \r\n 1 \r\n 200 \r\n", kDefaults},
        {"a very long number", std::string(5000, '9') + "\r\n0\r\n200\r\n", kDefaults},
        {"a sign alone", " - \r\n 1 \r\n 200 \r\n", kDefaults},
        {"binary junk", std::string("\x00\x01\xFF\xFE 3 4", 9), kDefaults},
        {"a UTF-8 byte order mark", "\xEF\xBB\xBF 2 \r\n 1 \r\n 125 \r\n", kDefaults},
    };
    for (const Case& c : cases)
        EXPECT_EQ(readOptions(&c.bytes), c.expected) << c.label;
    EXPECT_EQ(readOptions(nullptr), kDefaults) << "missing";
}

TEST(OptionsFile, AFolderOfThatNameGivesTheDefaults) {
    testing::TestTable t;
    fs::create_directory(t.dir().path() / "option.dll");
    // Differs from the default 6, so a read that changed nothing would fail.
    t.game().rsh = 2;
    t.game().Timm();
    EXPECT_EQ((Options{t.game().rsh, t.game().ssh, t.game().xx}), kDefaults);
}

TEST(OptionsFile, AnUnreadableFileGivesTheDefaults) {
    if (::geteuid() == 0) GTEST_SKIP() << "permission bits do not stop root";
    testing::TestTable t;
    // The content is valid and would give 2, 1, 125, so getting the defaults shows that it was not
    // read.
    t.dir().write("option.dll", " 2 \r\n 1 \r\n 125 \r\n");
    fs::permissions(t.dir().path() / "option.dll", fs::perms::none);
    t.game().Timm();
    EXPECT_EQ((Options{t.game().rsh, t.game().ssh, t.game().xx}), kDefaults);
}

TEST(OptionsFile, WritesEachValueWithASignPlaceAndATrailingBlank) {
    struct Case {
        Options values;
        const char* bytes;
    };
    // The place before the digits holds a blank or the minus sign: 75 becomes " 75 " and -1
    // becomes "-1 ". The third value is positive in each case, because zero or less would read
    // back as 200 and break the round trip below.
    const Case cases[] = {
        {kDefaults, " 6 \r\n 0 \r\n 200 \r\n"},
        {{9, 7, 75}, " 9 \r\n 7 \r\n 75 \r\n"},
        {{-1, -32768, 32767}, "-1 \r\n-32768 \r\n 32767 \r\n"},
    };
    for (const Case& c : cases) {
        testing::TestTable t;
        Game& g = t.game();
        g.rsh = c.values.rsh;
        g.ssh = c.values.ssh;
        g.xx = c.values.xx;
        ASSERT_TRUE(g.writeOptions());
        EXPECT_EQ(t.dir().read("option.dll"), c.bytes);
        // What was written reads back as the same values.
        g.rsh = g.ssh = g.xx = 1;
        g.Timm();
        EXPECT_EQ((Options{g.rsh, g.ssh, g.xx}), c.values);
    }
}

TEST(OptionsFile, FirstRunUsesTheDefaultsAndWritesThem) {
    testing::TestTable t;
    Game& g = t.game();
    g.Timm();
    // With no file to read, Timm still has to dress the table, not just set the numbers.
    EXPECT_EQ(g.com2[0].picture, "back6");
    EXPECT_EQ(g.backColor, 0x008000u);
    EXPECT_EQ(g.picture, "");
    ASSERT_TRUE(g.writeOptions());
    EXPECT_EQ(t.dir().read("option.dll"), " 6 \r\n 0 \r\n 200 \r\n");
}

// A back of 9 is drawn as back6, yet the file must keep 9: the number is saved, not the picture
// chosen for it.
TEST(OptionsFile, OddValuesAreWrittenBackAsRead) {
    testing::TestTable t;
    Game& g = t.game();
    t.dir().write("option.dll", " 9 \r\n 7 \r\n 100 \r\n");
    g.Timm();
    ASSERT_TRUE(g.writeOptions());
    EXPECT_EQ(t.dir().read("option.dll"), " 9 \r\n 7 \r\n 100 \r\n");
}

TEST(OptionsFile, AWriteThatFailsLeavesTheOldFileWhole) {
    {
        testing::TestTable t;
        // A folder in the file's place makes the write fail, and it must survive the attempt.
        fs::create_directory(t.dir().path() / "option.dll");
        EXPECT_FALSE(t.game().writeOptions());
        EXPECT_TRUE(fs::is_directory(t.dir().path() / "option.dll"));
    }
    testing::TestTable t;
    t.dir().write("option.dll", " 1 \r\n 1 \r\n 75 \r\n");
    {
        // Lives to the end of this block, so the checks below run after it is gone.
        const testing::DiskFull full;
        EXPECT_FALSE(t.game().writeOptions());
    }
    EXPECT_EQ(t.dir().read("option.dll"), " 1 \r\n 1 \r\n 75 \r\n");
    // Counts the folder's entries; the one expected is option.dll.
    EXPECT_EQ(std::distance(fs::directory_iterator(t.dir().path()), fs::directory_iterator()),
              1);  // no temporary file left behind
}

TEST(OptionsFile, AReadOnlyFileIsNotReplaced) {
    if (::geteuid() == 0) GTEST_SKIP() << "permission bits do not stop root";
    testing::TestTable t;
    t.dir().write("option.dll", " 1 \r\n 1 \r\n 75 \r\n");
    // On POSIX a rename over a read-only file needs only write permission on the folder, so a
    // writer that replaces files that way must heed the file's own mode to return false here.
    fs::permissions(t.dir().path() / "option.dll", fs::perms::owner_read);
    EXPECT_FALSE(t.game().writeOptions());
    EXPECT_EQ(t.dir().read("option.dll"), " 1 \r\n 1 \r\n 75 \r\n");
}

// The back read from the file reaches com2(0) and from there every card place.
TEST(OptionsFile, TheBackReachesEveryCardPlace) {
    struct Case {
        int rsh;
        const char* back;
    };
    // Numbers above the last back show back6, while zero and below show no picture.
    const Case cases[] = {{1, "back1"}, {5, "back5"}, {6, "back6"},
                          {9, "back6"}, {0, ""},      {-3, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rsh);
        testing::TestTable t;
        Game& g = t.game();
        t.dir().write("option.dll", std::to_string(c.rsh) + "\r\n0\r\n200\r\n");
        g.Timm();
        // The choice of picture must not alter the number itself.
        EXPECT_EQ(g.rsh, c.rsh);
        EXPECT_EQ(g.com2[0].picture, c.back);
        for (int k = 1; k <= 3; ++k) {
            EXPECT_EQ(g.com1[k].picture, c.back);
            EXPECT_EQ(g.com2[k].picture, c.back);
            EXPECT_EQ(g.com3[k].picture, c.back);
            EXPECT_EQ(g.pc1[k].picture, c.back);
            EXPECT_EQ(g.Im[k].picture, c.back);
        }
        EXPECT_EQ(g.Im[0].picture, c.back);
    }
}

TEST(OptionsFile, TheSurfaceReachesTheTable) {
    struct Case {
        int ssh;
        std::uint32_t color;
        const char* picture;
    };
    // The table starts from a look that none of the surfaces has, so that every change shows.
    const Case cases[] = {
        {0, 0x008000, ""}, {1, 0x123456, "wood"}, {2, 0x0000C0, ""},
        {3, 0x000000, ""}, {7, 0x123456, "old"},  {-1, 0x123456, "old"},
    };
    // Surface 1 sets the picture and leaves the colour at 0x123456; 0, 2 and 3 set a colour and
    // clear "old". With 7 or -1 both stay as they were, unlike a back of 9, which falls to back6.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ssh);
        testing::TestTable t;
        Game& g = t.game();
        g.backColor = 0x123456;
        g.picture = "old";
        t.dir().write("option.dll", " 6 \r\n" + std::to_string(c.ssh) + "\r\n 200 \r\n");
        g.Timm();
        EXPECT_EQ(g.backColor, c.color);
        EXPECT_EQ(g.picture, c.picture);
    }
}

}  // namespace
}  // namespace trimba
