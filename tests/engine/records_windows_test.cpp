// SPDX-License-Identifier: GPL-3.0-or-later
// The records window Form3 and the name entry Form5.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "records/name_entry_window.h"
#include "records/records_window.h"
#include "support/test_table.h"

namespace trimba {
namespace {

namespace fs = std::filesystem;

// Ten rows in CP1251, each ended by CR LF: three named holders with two spaces after the time,
// then seven rows of 23:59:59 followed by three spaces. The names are byte escapes because the
// file holds one byte per letter, while the window's captions are compared with UTF-8 text.
const std::string kPresetFile =
    "00:00:00  \xC4\xE5\xF0\xE2\xE8\xF8\xE5\xE2 \xCA\xE8\xF0\xF1\xE0\xED\r\n"
    "00:40:00  \xD2\xF3\xEB\xFF\xE3\xE8\xED \xC1\xEE\xF2\xE8\xF0\r\n"
    "01:00:00  \xCB\xE0\xE4\xEE\xE3\xE8\xED \xC5\xE2\xF1\xE5\xE9\r\n"
    "23:59:59   \r\n23:59:59   \r\n23:59:59   \r\n23:59:59   \r\n23:59:59   \r\n"
    "23:59:59   \r\n23:59:59   \r\n";

// What the records window showed: a row's time, holder and whether it was red.
struct Row {
    std::string time, holder;
    bool red;
    // Member-wise equality lets a whole vector of rows be compared in one EXPECT_EQ.
    bool operator==(const Row&) const = default;
};

// Google Test finds this through the namespace of Row and prints a failed row as {00:25:13|
// Игрок|red}, so that leading spaces in the holder can be seen.
std::ostream& operator<<(std::ostream& os, const Row& r) {
    return os << "{" << r.time << "|" << r.holder << "|" << (r.red ? "red" : "black") << "}";
}

// The window numbers its labels from 1, the vector from 0: label k lands in rows[k - 1], so the
// second record is rows[1] in the tests below.
std::vector<Row> rowsOf(const Form3& f) {
    std::vector<Row> rows;
    for (int k = 1; k <= 10; ++k) {
        // A row is two labels, and Row keeps one colour for both. These checks make that sound:
        // the two must agree, and a third colour would otherwise pass as black.
        EXPECT_EQ(f.recc[k].color, f.reden[k].color) << k;
        EXPECT_TRUE(f.recc[k].color == Form3::kRed || f.recc[k].color == Form3::kBlack) << k;
        rows.push_back({f.reden[k].caption, f.recc[k].caption, f.recc[k].color == Form3::kRed});
    }
    return rows;
}

// Opens the records window from the menu and returns its rows.
std::vector<Row> shownFromMenu(testing::TestTable& t) {
    std::vector<Row> rows;
    // The rows have to be copied while the window is up, so this handler replaces the one a test
    // set before. If Form3 does not open, the result stays empty, which is why callers assert the
    // size before they index.
    t.platform().onModal = [&rows](WindowModel& w) {
        if (w.name() == "Form3") rows = rowsOf(static_cast<Form3&>(w));
    };
    t.game().menu("rec");
    return rows;
}

// The holder here is a longer run of spaces than the three of an empty preset row, so blank rows
// cannot be mistaken for rows loaded from the presets.
std::vector<Row> blankRows() {
    return std::vector<Row>(10, Row{"23:59:59", "          ", false});
}

// The line is cut after its eighth character. "00:40:00  Тулягин Ботир" gives the time "00:40:00"
// and a holder that still begins with both spaces.
TEST(RecordsWindow, ShowsTheHoldersPartWithItsSpacesAndTheTimeApart) {
    testing::TestTable t;
    t.dir().write("trimba2.dll", kPresetFile);
    const std::vector<Row> rows = shownFromMenu(t);
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(rows[0], (Row{"00:00:00", "  Дервишев Кирсан", false}));
    EXPECT_EQ(rows[1], (Row{"00:40:00", "  Тулягин Ботир", false}));
    EXPECT_EQ(rows[2], (Row{"01:00:00", "  Ладогин Евсей", false}));
    for (int k = 3; k < 10; ++k)
        EXPECT_EQ(rows[k], (Row{"23:59:59", "   ", false})) << k;
    EXPECT_EQ(t.platform().sounds, std::vector<std::string>{"1.dll"});
}

// The time 00:25:13 falls between 00:00:00 and 00:40:00 and so takes the second row. The test
// looks at the window twice: right after the win, where that row alone is red, and from the menu,
// where the mark is gone but the record remains.
TEST(RecordsWindow, ANewRecordIsRedUntilTheWindowIsOpenedFromTheMenu) {
    testing::TestTable t;
    Game& g = t.game();
    t.dir().write("trimba2.dll", kPresetFile);
    std::vector<Row> afterWin;
    t.platform().onModal = [&afterWin](WindowModel& w) {
        if (w.name() == "Form5") w.click("Command1");
        if (w.name() == "Form3") {
            // Read the rows before the click, since Command1 closes the window.
            afterWin = rowsOf(static_cast<Form3&>(w));
            EXPECT_TRUE(w.click("Command1"));
            EXPECT_FALSE(w.isOpen());
        }
    };
    // The order matters: record1 loads the rows that saverec compares tnow with.
    g.record1();
    g.tnow = "00:25:13";
    g.saverec();
    ASSERT_EQ(afterWin.size(), 10u);
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(afterWin[k].red, k == 1) << k;
    // An entered record has one space between time and name, a preset row two.
    EXPECT_EQ(afterWin[1], (Row{"00:25:13", " Игрок", true}));
    EXPECT_EQ(afterWin[2], (Row{"00:40:00", "  Тулягин Ботир", false}));

    const std::vector<Row> fromMenu = shownFromMenu(t);
    // Opening from the menu clears the number of the new row, and with it the red.
    EXPECT_EQ(g.nnn, 0);
    ASSERT_EQ(fromMenu.size(), 10u);
    for (const Row& r : fromMenu)
        EXPECT_FALSE(r.red);
    EXPECT_EQ(fromMenu[1].time, "00:25:13");
}

// A file the window cannot show as ten rows gives ten blank rows, the readable ones too.
TEST(RecordsWindow, AFileItCannotShowGivesTenBlankRows) {
    // Cuts the file where its last row begins, leaving nine whole lines.
    std::string nineLines = kPresetFile.substr(0, kPresetFile.rfind("23:59:59"));
    std::string shortLine = kPresetFile;
    // The 23 bytes are the third row without its line end: 8 for the time, 2 spaces, 7 + 1 + 5 for
    // the name in CP1251. The CR LF stays, so the file still has ten lines and only this one is
    // too short.
    shortLine.replace(shortLine.find("01:00:00"), 23, "0100");
    struct Case {
        const char* label;
        std::function<void(testing::TempDir&)> make;
    };
    const std::vector<Case> cases = {
        {"missing", [](testing::TempDir&) {}},
        {"empty", [](testing::TempDir& d) { d.write("trimba2.dll", ""); }},
        {"nine lines", [&](testing::TempDir& d) { d.write("trimba2.dll", nineLines); }},
        {"a line of four characters",
         [&](testing::TempDir& d) { d.write("trimba2.dll", shortLine); }},
        {"a folder of that name",
         [](testing::TempDir& d) { fs::create_directory(d.path() / "trimba2.dll"); }},
        {"one line of many megabytes",
         [](testing::TempDir& d) { d.write("trimba2.dll", std::string(24 << 20, '0')); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // A new table for each case, so that no file or folder is left over from the case before.
        testing::TestTable t;
        c.make(t.dir());
        EXPECT_EQ(shownFromMenu(t), blankRows());
    }
}

// Eight characters are enough for a row, with nothing left for the holder, whereas the line of
// four above blanks the whole window. The eleventh line is ignored and does not spoil the ten
// before it.
TEST(RecordsWindow, ALineOfExactlyATimeShowsAnEmptyHolder) {
    testing::TestTable t;
    std::string file;
    for (int k = 0; k < 10; ++k)
        file += "00:0" + std::to_string(k) + ":00\r\n";
    t.dir().write("trimba2.dll", file + "more lines are not shown\r\n");
    const std::vector<Row> rows = shownFromMenu(t);
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(rows[9], (Row{"00:09:00", "", false}));
}

struct NameEntry : ::testing::Test {
    testing::TestTable t;
    // Refers to the window inside the game of t, so t has to be declared first.
    Form5& entry = t.game().nameEntry();
};

TEST_F(NameEntry, StartsWithThePlayerSelected) {
    EXPECT_EQ(entry.Text1.caption, "Игрок");
    EXPECT_FALSE(entry.hasCloseBox());
    entry.show();
    EXPECT_TRUE(entry.textSelected);
    EXPECT_EQ(entry.picture, "wood");
}

// The characters next to the refused range mark its ends: "/" comes just before "0" and ";" just
// after ":", and both are accepted. An empty name is refused without a message; a wrong first
// character brings one.
TEST_F(NameEntry, RefusesAnEmptyNameAndOneThatBeginsWithADigitOrColon) {
    struct Case {
        const char* name;
        bool accepted;
        bool message;
    };
    const Case cases[] = {
        {"Игрок", true, false}, {"", false, false},  {"1abc", false, true}, {"9", false, true},
        {"0", false, true},     {":x", false, true}, {" x", true, false},   {"-x", true, false},
        {";x", true, false},    {"/x", true, false}, {"Ёж", true, false},   {"z9", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        t.platform().boxes.clear();
        // An accepted name has closed the window in the case before, so it is shown again each
        // time.
        entry.show();
        entry.type(c.name);
        EXPECT_FALSE(entry.textSelected);
        // The click itself succeeds even when the name is refused; only isOpen tells the two
        // apart.
        EXPECT_TRUE(entry.click("Command1"));
        EXPECT_EQ(entry.isOpen(), !c.accepted);
        ASSERT_EQ(t.platform().boxes.size(), c.message ? 1u : 0u);
        if (c.message) {
            const MessageBoxRequest& box = t.platform().boxes[0];
            EXPECT_EQ(box.text, "Вводите первый символ буквенный");
            EXPECT_EQ(box.title, "Ошибка ввода данных");
            EXPECT_EQ(box.buttons, MsgButtons::Ok);
            EXPECT_EQ(box.icon, MsgIcon::Exclamation);
            EXPECT_TRUE(entry.textSelected);  // selected again, so typing replaces it
        }
        // A refused name stays in the box as it was typed.
        EXPECT_EQ(entry.Text1.caption, c.name);
    }
}

// The limit counts characters, not UTF-8 bytes: the 17 Cyrillic letters kept in the first case
// take 34 bytes. Characters that CP1251 lacks and control characters drop out, while the spaces
// around them stay, hence the double space in "Li  Wei ". Each call replaces the earlier text.
TEST_F(NameEntry, TakesAtMost17CharactersOfThoseTheFileCanHold) {
    struct Case {
        const char* typed;
        const char* kept;
    };
    const Case cases[] = {
        {"Абвгдеёжзийклмнопрст", "Абвгдеёжзийклмноп"},
        {"abcdefghijklmnopqrstu", "abcdefghijklmnopq"},
        {"Li 李 Wei 😀", "Li  Wei "},
        {"Two\r\nlines\t", "Twolines"},
        {"\u0098x\u0085", "x"},
        {"№ 5 — «Ёлка»", "№ 5 — «Ёлка»"},
    };
    for (const Case& c : cases) {
        entry.type(c.typed);
        EXPECT_EQ(entry.Text1.caption, c.kept) << c.typed;
    }
}

TEST_F(NameEntry, ASecondRecordOffersTheNameEnteredLast) {
    Game& g = t.game();
    t.dir().write("trimba2.dll", kPresetFile);
    std::vector<std::string> offered;
    t.platform().onModal = [&](WindowModel& w) {
        if (w.name() != "Form5") return;
        auto& f = static_cast<Form5&>(w);
        offered.push_back(f.Text1.caption + (f.textSelected ? " (selected)" : ""));
        // Only the first win types a name; the second confirms what is offered, so its row proves
        // that the name was kept.
        if (offered.size() == 1) f.type("Ёжик");
        f.click("Command1");
    };
    g.record1();
    g.tnow = "00:30:00";
    g.saverec();
    g.record1();
    g.tnow = "00:20:00";
    g.saverec();
    EXPECT_EQ(offered, (std::vector<std::string>{"Игрок (selected)", "Ёжик (selected)"}));
    // 00:30:00 first took row 2, then the faster 00:20:00 pushed it down to row 3.
    EXPECT_EQ(g.recordRows[2], "00:20:00 Ёжик");
    EXPECT_EQ(g.recordRows[3], "00:30:00 Ёжик");
}

}  // namespace
}  // namespace trimba
