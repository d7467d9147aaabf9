// SPDX-License-Identifier: GPL-3.0-or-later
// The records file's code page: every character it holds survives a write and a read.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "records/cp1251.h"
#include "support/test_table.h"

namespace trimba {
namespace {

TEST(Cp1251, EveryByteDecodesToItsOwnCharacterAndBack) {
    std::set<std::string> seen;
    for (int b = 0; b < 256; ++b) {
        const std::string byte(1, static_cast<char>(b));
        const std::string text = cp1251ToUtf8(byte);
        EXPECT_TRUE(fitsCp1251(text)) << "byte " << b;
        EXPECT_EQ(utf8ToCp1251(text), byte) << "byte " << b;
        seen.insert(text);
    }
    EXPECT_EQ(seen.size(), 256u);  // no two bytes share a character
}

TEST(Cp1251, KnownCharactersHaveTheirBytes) {
    struct Case {
        const char* text;
        const char* bytes;
    };
    const Case cases[] = {
        {"А", "\xC0"},      {"я", "\xFF"}, {"Ё", "\xA8"},
        {"ё", "\xB8"},      {"№", "\xB9"}, {"€", "\x88"},
        {"Ђ", "\x80"},      {"џ", "\x9F"}, {"\u00A0", "\xA0"},
        {"Ї", "\xAF"},      {"—", "\x97"}, {"™", "\x99"},
        {"\u0098", "\x98"}, {"Ґ", "\xA5"}, {"Игрок", "\xC8\xE3\xF0\xEE\xEA"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(utf8ToCp1251(c.text), c.bytes) << c.text;
        EXPECT_EQ(cp1251ToUtf8(c.bytes), c.text) << c.text;
    }
}

TEST(Cp1251, CharactersOutsideTheCodePageBecomeQuestionMarks) {
    struct Case {
        const char* text;
        const char* bytes;
    };
    const Case cases[] = {
        {"a\uFFFDz", "a?z"},     {"日本", "??"}, {"x😀", "x?"}, {"\xD0", "?"},  // a cut-off sequence
        {"\xC0\x80", "??"},                                                    // an overlong NUL
        {"Ж\xFFЖ", "\xC6?\xC6"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(utf8ToCp1251(c.text), c.bytes) << c.text;
        EXPECT_FALSE(fitsCp1251(c.text)) << c.text;
    }
}

// The records file carries every character of the code page through a write and a read.
TEST(Cp1251, EveryCharacterSurvivesTheRecordsFile) {
    testing::TestTable t;
    Game& g = t.game();
    // Ten lines that hold every byte but the line ends between them.
    std::string all;
    for (int b = 0; b < 256; ++b)
        if (b != '\r' && b != '\n') all += static_cast<char>(b);
    const std::string text = cp1251ToUtf8(all);
    for (int j = 1; j <= 10; ++j)
        g.recordRows[j] = std::string("0") += std::to_string(j % 10) + ":00:00 " + text;
    g.save();
    std::string expected;
    for (int j = 1; j <= 10; ++j)
        expected += std::string("0") += std::to_string(j % 10) + ":00:00 " + all + "\r\n";
    EXPECT_EQ(t.dir().read("trimba2.dll"), expected);

    const auto written = g.recordRows;
    g.recordRows = {};
    g.recordRowsRead = {};
    g.record1();
    EXPECT_EQ(g.recordRows, written);
    EXPECT_EQ(g.recordRowsRead, written);
}

// The byte without a character of its own is read as U+0098 and comes back unchanged.
TEST(Cp1251, TheUndefinedByteInTheRecordsFileHarmsNothing) {
    testing::TestTable t;
    Game& g = t.game();
    std::string file;
    for (int j = 0; j < 10; ++j)
        file += "00:0" + std::to_string(j) +
                ":00 Ab\x98"
                "cd\r\n";
    t.dir().write("trimba2.dll", file);
    g.record1();
    for (int j = 1; j <= 10; ++j)
        EXPECT_EQ(g.recordRows[j], "00:0" + std::to_string(j - 1) + ":00 Ab\u0098cd");
    g.save();
    EXPECT_EQ(t.dir().read("trimba2.dll"), file);
}

}  // namespace
}  // namespace trimba
