// SPDX-License-Identifier: GPL-3.0-or-later
// The look for a sound server: every place the PulseAudio client library finds its server in
// counts, in a folder of the test's own that stands in for the home folder, the runtime folder
// and the system's files; and the player loads the library only once a server may be there,
// also when one appears while it runs.

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "windows/sound_player.h"
#include "windows/sound_server_lookup.h"

namespace {

namespace fs = std::filesystem;

// Every variable the look reads.
constexpr const char* kVariables[] = {
    "PULSE_SERVER",     "PULSE_CLIENTCONFIG", "PULSE_CONFIG_PATH", "PULSE_RUNTIME_PATH",
    "PULSE_STATE_PATH", "XDG_RUNTIME_DIR",    "XDG_CONFIG_HOME",   "HOME",
    "DISPLAY",
};

// A bound socket at `path`, as a server leaves it; with nothing listening behind it.
void makeSocket(const fs::path& path) {
    fs::create_directories(path.parent_path());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(path.string().size(), sizeof address.sun_path);
    std::strcpy(address.sun_path, path.c_str());
    EXPECT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ::close(fd);
}

void writeFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

// Each test gets a folder of its own, with the variables the look reads unset (HOME set to a
// folder in it) and put back as they were afterwards; the system's files are looked for in it.
class SoundServerLookupTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* variable : kVariables) {
            const char* value = std::getenv(variable);
            saved_.emplace_back(variable, value ? std::optional<std::string>(value) : std::nullopt);
        }
        reset();
    }
    void TearDown() override {
        for (const auto& [variable, value] : saved_) {
            if (value)
                ::setenv(variable, value->c_str(), 1);
            else
                ::unsetenv(variable);
        }
        fs::remove_all(root_);
    }
    // A fresh folder, and the variables unset.
    void reset() {
        if (!root_.empty()) fs::remove_all(root_);
        char name[] = "/tmp/trimba-lookup-XXXXXX";
        ASSERT_NE(::mkdtemp(name), nullptr);
        root_ = name;
        for (const char* variable : kVariables)
            ::unsetenv(variable);
        ::setenv("HOME", (root_ / "home").c_str(), 1);
        // As Debian ships it: every line a comment.
        writeFile(root_ / "etc/client.conf", "; default-server =\n; autospawn = yes\n");
        search_ = {};
        search_.systemConfig = root_ / "etc/client.conf";
        search_.systemSockets = {root_ / "run/native", root_ / "var/native"};
    }
    // The game's sound files written into the folder, with an empty runtime folder in it, for
    // a test run in a process of its own.
    void writeSoundFiles() {
        ::setenv("XDG_RUNTIME_DIR", (root_ / "rt").c_str(), 1);
        ASSERT_EQ(std::system((std::string(TRIMBA_MAKE_SOUNDS) + " " + root_.string()).c_str()), 0);
        GTEST_FLAG_SET(death_test_style, "threadsafe");
    }
    // `text` with every "@" replaced by the test's folder.
    std::string inRoot(const std::string& text) const {
        std::string out;
        for (char c : text)
            out += c == '@' ? root_.string() : std::string(1, c);
        return out;
    }

    fs::path root_;
    trimba::SoundServerSearch search_;
    std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

TEST_F(SoundServerLookupTest, EveryPlaceTheLibraryFindsAServerInCounts) {
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, const char*>> variables;  // "@": the test's folder
        std::vector<std::pair<const char*, const char*>> files;      // under the folder
        std::vector<const char*> sockets;                            // under the folder
        bool displayNames;  // what the display answers when asked
        bool found;
    };
    const Case cases[] = {
        {"nothing: the system's file all comments", {}, {}, {}, false, false},
        {"PULSE_SERVER", {{"PULSE_SERVER", "tcp:elsewhere"}}, {}, {}, false, true},
        {"PULSE_SERVER set empty", {{"PULSE_SERVER", ""}}, {}, {}, false, true},
        {"the system's file",
         {},
         {{"etc/client.conf", "default-server = unix:/s\n"}},
         {},
         false,
         true},
        {"in a section, with a comment after it",
         {},
         {{"etc/client.conf", "[Client]\n  default-server=tcp:box # the living room\n"}},
         {},
         false,
         true},
        {"after a comment sign on the line",
         {},
         {{"etc/client.conf", "autospawn = no ; default-server = tcp:box\n"}},
         {},
         false,
         false},
        {"an empty default-server",
         {},
         {{"etc/client.conf", "default-server =  \n"}},
         {},
         false,
         false},
        {"the user's file",
         {},
         {{"home/.config/pulse/client.conf", "default-server = x\n"}},
         {},
         false,
         true},
        {"the user's file in the old folder",
         {},
         {{"home/.pulse/client.conf", "default-server = x\n"}},
         {},
         false,
         true},
        {"the user's file under XDG_CONFIG_HOME",
         {{"XDG_CONFIG_HOME", "@/config"}},
         {{"config/pulse/client.conf", "default-server = x\n"}},
         {},
         false,
         true},
        {"the file PULSE_CLIENTCONFIG names",
         {{"PULSE_CLIENTCONFIG", "@/mine.conf"}},
         {{"mine.conf", "default-server = x\n"}},
         {},
         false,
         true},
        {"the file in PULSE_CONFIG_PATH",
         {{"PULSE_CONFIG_PATH", "@/conf"}},
         {{"conf/client.conf", "default-server = x\n"}},
         {},
         false,
         true},
        {"a file of the system's .d folder",
         {},
         {{"etc/client.conf.d/50-box.conf", "default-server = x\n"}},
         {},
         false,
         true},
        {"a file of the .d folder not named *.conf",
         {},
         {{"etc/client.conf.d/50-box.conf.off", "default-server = x\n"}},
         {},
         false,
         false},
        {"an included file, by a name relative to the including one",
         {},
         {{"etc/client.conf", ".include more.conf\n"}, {"etc/more.conf", "default-server = x\n"}},
         {},
         false,
         true},
        {"a file that includes itself",
         {},
         {{"etc/client.conf", ".include client.conf\n"}},
         {},
         false,
         true},
        {"auto-connect-localhost = yes",
         {},
         {{"etc/client.conf", "auto-connect-localhost = yes\n"}},
         {},
         false,
         true},
        {"auto-connect-localhost = off",
         {},
         {{"etc/client.conf", "auto-connect-localhost = off\n"}},
         {},
         false,
         false},
        {"auto-connect-display = 1",
         {},
         {{"etc/client.conf", "auto-connect-display = 1\n"}},
         {},
         false,
         true},
        {"auto-connect-display with a word the library may read as yes",
         {},
         {{"etc/client.conf", "auto-connect-display = ja\n"}},
         {},
         false,
         true},
        {"the socket in XDG_RUNTIME_DIR",
         {{"XDG_RUNTIME_DIR", "@/rt"}},
         {},
         {"rt/pulse/native"},
         false,
         true},
        {"a file that is no socket there",
         {{"XDG_RUNTIME_DIR", "@/rt"}},
         {{"rt/pulse/native", ""}},
         {},
         false,
         false},
        {"a socket in XDG_RUNTIME_DIR itself",
         {{"XDG_RUNTIME_DIR", "@/rt"}},
         {},
         {"rt/native"},
         false,
         false},
        {"the socket in PULSE_RUNTIME_PATH",
         {{"PULSE_RUNTIME_PATH", "@/prt"}},
         {},
         {"prt/native"},
         false,
         true},
        {"the runtime link of the library's folder, without XDG_RUNTIME_DIR",
         {},
         {},
         {"home/.config/pulse/0123abcd-runtime/native"},
         false,
         true},
        {"the runtime link of the old folder",
         {},
         {},
         {"home/.pulse/0123abcd-runtime/native"},
         false,
         true},
        {"the system's server", {}, {}, {"run/native"}, false, true},
        {"the system's server at its other place", {}, {}, {"var/native"}, false, true},
        {"the display names one", {{"DISPLAY", ":5"}}, {}, {}, true, true},
        {"the display names none", {{"DISPLAY", ":5"}}, {}, {}, false, false},
        {"no DISPLAY: the display is not asked", {}, {}, {}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reset();
        for (const auto& [variable, value] : c.variables)
            ::setenv(variable, inRoot(value).c_str(), 1);
        for (const auto& [path, text] : c.files)
            writeFile(root_ / path, text);
        for (const char* path : c.sockets)
            makeSocket(root_ / path);
        int asked = 0;
        search_.displayNamesServer = [&asked, &c] {
            ++asked;
            return c.displayNames;
        };
        EXPECT_EQ(trimba::soundServerMayBeThere(search_), c.found);
        if (!std::getenv("DISPLAY")) {
            EXPECT_EQ(asked, 0);
        }
    }
}

// Whether the sound library is in this process's memory.
bool libraryLoaded() {
    FILE* maps = std::fopen("/proc/self/maps", "r");
    if (!maps) return false;
    char line[4096];
    bool found = false;
    while (!found && std::fgets(line, sizeof line, maps))
        found = std::strstr(line, "libpulse.so") != nullptr;
    std::fclose(maps);
    return found;
}

// With sound files and no server, the player does not load the library, at the start or at
// later sounds, nor keep the sounds it would play; once a socket appears, the next sound after the
// player's second of waiting loads it. Run in a process of its own, started afresh: a library
// loaded once stays. The process ends with 3 when the library was there before the player, 1 when
// the player loaded it (or kept a sound) without a server, 2 when it did not load it once a socket
// had appeared.
TEST_F(SoundServerLookupTest, TheLibraryIsLoadedOnlyOnceAServerMayBeThere) {
    ASSERT_NO_FATAL_FAILURE(writeSoundFiles());
    const std::string click = (root_ / "1.dll").string();
    EXPECT_EXIT(
        {
            using std::chrono::milliseconds;
            if (libraryLoaded()) std::_Exit(3);
            trimba::SoundPlayer player(search_);
            player.holdLoading();
            player.expect({click});
            player.play(click);
            player.allowLoading();
            std::this_thread::sleep_for(milliseconds(300));
            player.play(click);
            std::this_thread::sleep_for(milliseconds(1200));
            player.play(click);
            std::this_thread::sleep_for(milliseconds(300));
            if (libraryLoaded() || player.kept(click)) {
                fs::remove_all(root_);
                std::_Exit(1);
            }
            makeSocket(root_ / "rt/pulse/native");
            std::this_thread::sleep_for(milliseconds(1100));
            player.play(click);
            for (int i = 0; i < 500 && !libraryLoaded(); ++i)
                std::this_thread::sleep_for(milliseconds(10));
            const int loaded = libraryLoaded() ? 0 : 2;
            fs::remove_all(root_);
            std::_Exit(loaded);
        },
        ::testing::ExitedWithCode(0), "");
}

// A sound asked for while loading is held (as the game starts) is not read then: without a
// server to play it to its file is never read, and once a server may be there it is read when
// loading is allowed. Run in a process of its own, started afresh: a library loaded once stays.
// The process ends with 1 when the file was read while held, 2 when it was read without a
// server, 3 when it was not read once a socket was there.
TEST_F(SoundServerLookupTest, TheSoundAskedForWhileHeldIsReadOnlyOnceAServerMayPlayIt) {
    ASSERT_NO_FATAL_FAILURE(writeSoundFiles());
    const std::string click = (root_ / "1.dll").string();
    EXPECT_EXIT(
        {
            int result = 0;
            for (const bool socket : {false, true}) {
                if (socket) makeSocket(root_ / "rt/pulse/native");
                trimba::SoundPlayer player(search_);
                player.holdLoading();
                player.expect({click});
                player.play(click);
                if (player.kept(click)) result = 1;
                player.allowLoading();
                if (!socket && player.kept(click)) result = 2;
                if (socket && !player.kept(click)) result = 3;
            }
            fs::remove_all(root_);
            std::_Exit(result);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
