// SPDX-License-Identifier: GPL-3.0-or-later
// Where the game keeps its files and where it finds its sounds.

#include "table/game_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "support/test_table.h"

namespace trimba {
namespace {

namespace fs = std::filesystem;

// Checks how the folder for options and records is chosen and in what order folders are searched
// for a sound. The choice is tested first against a set of made-up paths and then on temporary
// folders holding files the game itself has written. Sounds are looked up by a real Game set up
// with several such folders, and the last test covers how a folder and a name are joined. The
// function made here keeps its own copy of the set, so a temporary set may be passed.
FileExists inSet(std::set<std::string> paths) {
    return [paths = std::move(paths)](const std::string& path) { return paths.count(path) > 0; };
}

// The order is: a given folder that is not empty, the current folder if it holds the options or
// the records, the data folder, and the current folder again if there is no data folder. One of
// the two files is enough; a sound alone is not.
TEST(GameFolder, TheGivenFolderWinsThenACurrentFolderWithTheFilesThenTheUserDataFolder) {
    struct Case {
        const char* label;
        FolderCandidates candidates;
        std::set<std::string> existing;
        std::string expected;
    };
    const std::string data = "/home/anna/.local/share/trimba";
    // Each candidate list reads given, current, data. A current folder of "." is looked up by bare
    // file name, and "/games/" is joined without a second slash but returned just as it was
    // written.
    const Case cases[] = {
        {"nothing anywhere: the data folder", {std::nullopt, "/home/anna", data}, {}, data},
        {"started from /", {std::nullopt, "/", data}, {}, data},
        {"the options beside", {std::nullopt, "/games", data}, {"/games/option.dll"}, "/games"},
        {"the records beside", {std::nullopt, "/games", data}, {"/games/trimba2.dll"}, "/games"},
        {"both beside",
         {std::nullopt, "/games", data},
         {"/games/option.dll", "/games/trimba2.dll"},
         "/games"},
        {"only sounds beside", {std::nullopt, "/games", data}, {"/games/1.dll"}, data},
        {"a file of another folder counts not",
         {std::nullopt, "/games", data},
         {"/other/option.dll", data + "/option.dll"},
         data},
        {"the current folder as \".\"", {std::nullopt, ".", data}, {"option.dll"}, "."},
        {"a current folder with a slash",
         {std::nullopt, "/games/", data},
         {"/games/trimba2.dll"},
         "/games/"},
        {"given, nothing beside", {"/tmp/t", "/home/anna", data}, {}, "/tmp/t"},
        {"given wins over the files beside",
         {"/tmp/t", "/games", data},
         {"/games/option.dll"},
         "/tmp/t"},
        {"an empty given folder is no choice",
         {"", "/games", data},
         {"/games/option.dll"},
         "/games"},
        {"no data folder: the current one", {std::nullopt, "/games", ""}, {}, "/games"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(chooseGameFolder(c.candidates, inSet(c.existing)), c.expected);
    }
}

TEST(GameFolder, AFolderTheGameHasWrittenIntoIsRecognisedAsAGameFolder) {
    // The names looked for are the names the game writes: its options after a change of
    // speed, its records after a won game.
    testing::TestTable options;
    ASSERT_TRUE(options.game().writeOptions());
    const std::string folder = options.dir().path().string();
    // If the game wrote its options under a name the choice does not look for, "/nowhere" would
    // come back instead.
    EXPECT_EQ(chooseGameFolder({std::nullopt, folder, "/nowhere"}, regularFileExists), folder);

    testing::TestTable records;
    records.game().save();
    ASSERT_TRUE(fs::exists(records.dir().path() / "trimba2.dll"));
    // Leaves the records as the only sign of a game folder; removing a file that is not there does
    // no harm.
    fs::remove(records.dir().path() / "option.dll");
    const std::string other = records.dir().path().string();
    EXPECT_EQ(chooseGameFolder({std::nullopt, other, "/nowhere"}, regularFileExists), other);

    // The counterpart: with neither file in it, the current folder is passed over.
    testing::TempDir empty;
    EXPECT_EQ(
        chooseGameFolder({std::nullopt, empty.path().string(), "/nowhere"}, regularFileExists),
        "/nowhere");
}

TEST(GameFolder, ASoundIsTakenFromTheGameFolderFirstThenFromTheSoundFolders) {
    testing::TempDir installed, beside;
    // 2.dll lies in both sound folders and 3.dll also in the game folder, so the lookups below
    // show which copy wins.
    for (const char* name : {"1.dll", "2.dll", "3.dll"})
        installed.write(name, "installed");
    for (const char* name : {"2.dll", "4.dll"})
        beside.write(name, "beside");
    testing::TempDir folder;
    folder.write("3.dll", "the player's own");
    fs::create_directory(folder.path() / "5.dll");  // a folder is no sound
    GameSetup setup;
    setup.directory = folder.path().string();
    // The list is searched in this order, so 2.dll comes from the first folder, and the second is
    // used only for 4.dll.
    setup.soundFolders = {installed.path().string(), beside.path().string()};
    testing::RecordingPlatform platform;
    VirtualClock clock;
    Random random(1);
    Game game(platform, clock, random, setup);

    EXPECT_EQ(game.soundPath("1.dll"), installed.file("1.dll"));
    EXPECT_EQ(game.soundPath("2.dll"), installed.file("2.dll"));
    // The copy in the game folder goes before the installed one.
    EXPECT_EQ(game.soundPath("3.dll"), folder.file("3.dll"));
    EXPECT_EQ(game.soundPath("4.dll"), beside.file("4.dll"));
    // A sound found nowhere is asked for in the game folder, where it stays silent.
    EXPECT_EQ(game.soundPath("5.dll"), folder.file("5.dll"));
    EXPECT_EQ(game.soundPath("7.dll"), folder.file("7.dll"));
    // The files the game writes stay in the game folder.
    EXPECT_EQ(game.filePath("option.dll"), folder.file("option.dll"));
}

TEST(GameFolder, PathsInTheCurrentFolderStayBareNames) {
    // Both "." and an empty folder give the bare name, which is why the first test lists
    // "option.dll" without a folder.
    EXPECT_EQ(pathIn(".", "1.dll"), "1.dll");
    EXPECT_EQ(pathIn("", "1.dll"), "1.dll");
    EXPECT_EQ(pathIn("/usr/share/trimba", "1.dll"), "/usr/share/trimba/1.dll");
    // The root already ends in a slash, and none is added.
    EXPECT_EQ(pathIn("/", "1.dll"), "/1.dll");
    // With no folder to search, the bare name comes back rather than an empty path.
    EXPECT_EQ(findFile("1.dll", {}, inSet({})), "1.dll");
    EXPECT_EQ(findFile("1.dll", {".", "/a"}, inSet({"1.dll"})), "1.dll");
    // The first folder lacks the file, so the search goes on to the next.
    EXPECT_EQ(findFile("1.dll", {".", "/a"}, inSet({"/a/1.dll"})), "/a/1.dll");
}

}  // namespace
}  // namespace trimba
