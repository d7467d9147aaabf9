// SPDX-License-Identifier: GPL-3.0-or-later
// The player's own settings: their defaults, reading stored texts of every kind, the settings
// file kept by the headless driver, and storing a change at once.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "settings/user_settings.h"
#include "support/test_table.h"

namespace trimba {
namespace {

using testing::TempDir;

// Checks the user's settings from the plain values up to the object that stores them: the
// defaults, the conversion to and from pairs of name and text, the settings file, and Settings,
// which writes each change to that file. A default-constructed UserSettings is the yardstick
// throughout, being what has to come back when a text or a file cannot be used. Whole values are
// compared, so a setting changed by accident fails a test about another one.
TEST(UserSettings, DefaultsLeaveTheTableAsItWasExceptForTheSound) {
    UserSettings d;
    EXPECT_TRUE(d.sound);
    EXPECT_FALSE(d.showPoints);
    EXPECT_FALSE(d.chances);
    EXPECT_FALSE(d.autoContinue);
    EXPECT_FALSE(d.skipSplash);
    EXPECT_FALSE(d.lastWords);
}

// Only the exact text "false" switches the sound off. As the default is true, the telling cases
// are the near misses "FALSE", "false " and "0", which must not count as false.
TEST(UserSettings, StoredTextsThatAreNotValuesKeepTheDefault) {
    struct Case {
        const char* text;
        bool sound;  // what `sound` (default true) reads as
    } cases[] = {{"false", false}, {"true", true},   {"", true},        {"0", true},
                 {"FALSE", true},  {"false ", true}, {"\xff\xfe", true}};
    for (const Case& c : cases) {
        UserSettings s = fromTexts({{"sound", c.text}});
        EXPECT_EQ(s.sound, c.sound) << "text '" << c.text << "'";
        EXPECT_EQ(s, [&] {
            UserSettings expected;
            expected.sound = c.sound;
            return expected;
        }()) << "only the named setting changes";
    }
    // Unknown names are ignored.
    EXPECT_EQ(fromTexts({{"volume", "11"}, {"Sound", "false"}}), UserSettings{});
}

// A setting left at its default would pass even if its text were lost, so a new one needs a
// different value here.
TEST(UserSettings, EverySettingSurvivesTheTripThroughItsTexts) {
    UserSettings changed;
    changed.sound = false;
    changed.showPoints = true;
    changed.chances = true;
    changed.autoContinue = true;
    changed.skipSplash = true;
    changed.lastWords = true;
    changed.language = "en";
    changed.tableWidth = 1600;
    changed.tableHeight = 1000;
    changed.tableMaximised = true;
    changed.tableFullScreen = true;
    EXPECT_EQ(fromTexts(toTexts(changed)), changed);
    // One text for each of the eleven settings changed above; the number grows with every setting
    // added.
    EXPECT_EQ(toTexts(changed).size(), 11u);
}

TEST(SettingsFile, AMissingDamagedOrUnreadableFileGivesTheDefaults) {
    TempDir dir;
    EXPECT_EQ(SettingsFile(dir.file("none.txt")).load(), UserSettings{});

    // The length 14 is needed, 3 zero bytes and 11 characters, because the string would otherwise
    // end at the first zero byte.
    for (std::string bytes : {std::string("\0\0\0sound=false", 14), std::string("sound"),
                              std::string(200000, 'x'), std::string("sound=false\r\n=\n==\n")}) {
        dir.write("s.txt", bytes);
        UserSettings s = SettingsFile(dir.file("s.txt")).load();
        // Only the last, well-formed line may switch the sound off; nothing else changes.
        UserSettings expected;
        // Only the fourth input begins this way; its broken lines after the first must not undo
        // what that line set.
        if (bytes.starts_with("sound=false\r\n")) expected.sound = false;
        EXPECT_EQ(s, expected) << bytes.substr(0, 20);
    }

    // A folder exists under the name but cannot be read as a file, unlike the missing file above.
    std::filesystem::create_directory(dir.path() / "folder");
    EXPECT_EQ(SettingsFile(dir.file("folder")).load(), UserSettings{});
}

TEST(SettingsFile, SavesWhatItLoadsAndFailsWithoutHarmWhereItCannotWrite) {
    TempDir dir;
    SettingsFile file(dir.file("s.txt"));
    UserSettings changed;
    changed.sound = false;
    changed.lastWords = true;
    ASSERT_TRUE(file.save(changed));
    EXPECT_EQ(file.load(), changed);
    EXPECT_EQ(file.folder(), dir.path().string());

    // The failed save must report false and leave the folder in place, not replace it with a file.
    std::filesystem::create_directory(dir.path() / "folder");
    EXPECT_FALSE(SettingsFile(dir.file("folder")).save(changed));
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "folder"));
}

TEST(Settings, AChangeIsStoredAtOnceAndADefaultsStartIgnoresTheStore) {
    TempDir dir;
    SettingsFile file(dir.file("s.txt"));
    {
        Settings settings(&file);
        settings.change([](UserSettings& s) { s.chances = true; });
        EXPECT_TRUE(settings.values().chances);
        // Read back while `settings` is still alive, so storing only in its destructor would fail
        // here.
        EXPECT_TRUE(file.load().chances);  // stored before anything else happens
    }
    EXPECT_TRUE(Settings(&file).values().chances);
    // The file still holds `chances` as true at this point, so equal defaults prove it was not
    // used.
    EXPECT_EQ(Settings(&file, Settings::Start::Defaults).values(), UserSettings{});

    // Without a file a change still takes effect, but only in this object.
    Settings memoryOnly;
    memoryOnly.change([](UserSettings& s) { s.sound = false; });
    EXPECT_FALSE(memoryOnly.values().sound);
    EXPECT_EQ(memoryOnly.folder(), "");
}

}  // namespace
}  // namespace trimba
