// SPDX-License-Identifier: GPL-3.0-or-later
// The writer of the game's files: a fresh temporary file each time, whatever lies beside the
// target, the permissions of the file replaced, and symbolic links kept.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/atomic_file.h"
#include "support/test_table.h"

namespace trimba {
namespace {

namespace fs = std::filesystem;

mode_t modeOf(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
    return st.st_mode & 07777;
}

// The names in a folder, sorted.
std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Sets the umask for the life of the object.
struct Umask {
    explicit Umask(mode_t mask) : previous(::umask(mask)) {}
    ~Umask() { ::umask(previous); }
    mode_t previous;
};

// Whatever an earlier write left at the old fixed temporary name is never opened: a pipe there
// (here with a reader, so that opening it would not even block) is neither written to nor
// renamed over the file.
TEST(AtomicFile, WhatLiesAtTheOldTemporaryNameIsLeftAlone) {
    testing::TempDir dir;
    const std::string target = dir.file("option.dll");
    const std::string temp = target + ".tmp";
    ASSERT_EQ(::mkfifo(temp.c_str(), 0600), 0);
    const int reader = ::open(temp.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);

    EXPECT_TRUE(writeFileAtomically(target, " 6 \r\n 0 \r\n 200 \r\n"));
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(target)));
    EXPECT_EQ(dir.read("option.dll"), " 6 \r\n 0 \r\n 200 \r\n");
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(temp)));
    char byte = 0;
    EXPECT_LE(::read(reader, &byte, 1), 0);  // nothing went into the pipe
    ::close(reader);

    // A leftover file and a link at that name stay too, and the link's target is untouched.
    fs::remove(temp);
    dir.write("elsewhere", "private");
    fs::create_symlink(dir.file("elsewhere"), temp);
    dir.write("trimba2.dll.tmp", "half a file");
    EXPECT_TRUE(writeFileAtomically(target, "new"));
    EXPECT_TRUE(writeFileAtomically(dir.file("trimba2.dll"), "records"));
    EXPECT_EQ(dir.read("elsewhere"), "private");
    EXPECT_EQ(dir.read("trimba2.dll.tmp"), "half a file");
    EXPECT_EQ(namesIn(dir.path()),
              (std::vector<std::string>{"elsewhere", "option.dll", "option.dll.tmp", "trimba2.dll",
                                        "trimba2.dll.tmp"}));
}

// A rewritten file keeps its permissions, narrow or wide; a new one gets the umask's.
TEST(AtomicFile, PermissionsAreKeptOrComeFromTheUmask) {
    const Umask mask(027);
    testing::TempDir dir;
    const std::string target = dir.file("trimba2.dll");
    for (mode_t mode : {0600, 0640, 0644, 0444 | 0200}) {
        SCOPED_TRACE(mode);
        dir.write("trimba2.dll", "old");
        ASSERT_EQ(::chmod(target.c_str(), mode), 0);
        EXPECT_TRUE(writeFileAtomically(target, "new"));
        EXPECT_EQ(modeOf(target), mode);
        EXPECT_EQ(dir.read("trimba2.dll"), "new");
    }
    fs::remove(target);
    EXPECT_TRUE(writeFileAtomically(target, "first"));
    EXPECT_EQ(modeOf(target), 0640u);
}

// A symbolic link stays a link: the file it points to, in its own folder, gets the new content
// and keeps its permissions. A chain of links is followed to its end; a loop is a failure.
TEST(AtomicFile, ALinkIsWrittenThroughAndStays) {
    testing::TempDir home, game;
    const std::string privateFile = home.file("records");
    home.write("records", "old lines");
    ASSERT_EQ(::chmod(privateFile.c_str(), 0600), 0);
    fs::create_symlink(privateFile, game.file("middle"));
    fs::create_symlink("middle", game.file("trimba2.dll"));  // relative to its folder

    EXPECT_TRUE(writeFileAtomically(game.file("trimba2.dll"), "new lines"));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(game.file("trimba2.dll"))));
    EXPECT_EQ(fs::read_symlink(game.file("trimba2.dll")), "middle");
    EXPECT_EQ(home.read("records"), "new lines");
    EXPECT_EQ(modeOf(privateFile), 0600u);
    EXPECT_EQ(namesIn(home.path()), std::vector<std::string>{"records"});

    // A link to a file not yet there makes that file.
    fs::create_symlink(home.file("later"), game.file("option.dll"));
    EXPECT_TRUE(writeFileAtomically(game.file("option.dll"), "made"));
    EXPECT_EQ(home.read("later"), "made");

    fs::create_symlink(game.file("loop2"), game.file("loop1"));
    fs::create_symlink(game.file("loop1"), game.file("loop2"));
    EXPECT_FALSE(writeFileAtomically(game.file("loop1"), "x"));
}

// Reading never waits for what is not a regular file.
TEST(AtomicFile, ReadingAPipeFailsAtOnce) {
    testing::TempDir dir;
    const std::string path = dir.file("option.dll");
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    EXPECT_EQ(readFileHead(path, 16).status, FileHead::Status::Failed);
    EXPECT_EQ(readFileHead(dir.file("none"), 16).status, FileHead::Status::Missing);
    dir.write("small", "12345");
    const FileHead exact = readFileHead(dir.file("small"), 5);
    EXPECT_EQ(exact.bytes, "12345");
    EXPECT_TRUE(exact.complete);
    const FileHead cut = readFileHead(dir.file("small"), 4);
    EXPECT_EQ(cut.bytes, "1234");
    EXPECT_FALSE(cut.complete);
}

}  // namespace
}  // namespace trimba
