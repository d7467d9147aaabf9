// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the fuzz targets share: a game on a virtual clock whose boxes and windows answer
// themselves, its files in memory, and a check that stops the run loudly.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "base/file_store.h"
#include "base/platform.h"
#include "base/random.h"
#include "base/virtual_time.h"
#include "records/name_entry_window.h"
#include "table/game.h"

namespace trimba::fuzz {

// Stops the run: the fuzzer keeps the input that broke `what`.
[[noreturn]] inline void fail(const char* what) {
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

inline void check(bool holds, const char* what) {
    if (!holds) fail(what);
}

// Whether a text is well-formed UTF-8 (no overlong forms, no surrogates).
inline bool isUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        std::size_t n = c < 0x80         ? 1
                        : (c >> 5) == 6  ? 2
                        : (c >> 4) == 14 ? 3
                        : (c >> 3) == 30 ? 4
                                         : 0;
        if (n == 0 || i + n > s.size()) return false;
        std::uint32_t cp = n == 1 ? c : c & (0x7F >> n);
        for (std::size_t k = 1; k < n; ++k) {
            const auto d = static_cast<unsigned char>(s[i + k]);
            if ((d & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (d & 0x3F);
        }
        const std::uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
        if (cp < least[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += n;
    }
    return true;
}

// Boxes are answered OK (the new-game question No), the name entry takes `name`, and every
// other window is closed with its OK button.
class AnsweringPlatform final : public Platform {
  public:
    MsgAnswer messageBox(const MessageBoxRequest& request) override {
        ++boxes;
        lastBox = request.text;
        return request.buttons == MsgButtons::YesNo ? MsgAnswer::No : MsgAnswer::Ok;
    }
    void showModal(WindowModel& window) override {
        window.show();
        if (auto* entry = dynamic_cast<Form5*>(&window)) {
            entry->type(name);
            entry->click("Command1");
        } else if (window.control("Command1") != nullptr) {
            window.click("Command1");
        }
        if (window.isOpen()) window.close();
    }
    void playSound(const std::string&) override {}
    void quit() override {}

    std::string name = "Игрок";
    int boxes = 0;
    std::string lastBox;
};

// A game whose files live in memory, in the folder "game".
struct FuzzGame {
    FuzzGame() : game(platform, clock, random, setup()) {}
    GameSetup setup() {
        GameSetup s;
        s.directory = "game";
        s.decorations = false;
        s.showMoves = false;
        s.files = &files;
        return s;
    }
    // The bytes of a file of the game, or nothing when it was never written.
    const std::string* file(const std::string& name) {
        stored = files.readHead(game.filePath(name), 1 << 20);
        return stored.status == FileHead::Status::Ok ? &stored.bytes : nullptr;
    }

    MemoryFiles files;
    AnsweringPlatform platform;
    VirtualClock clock;
    Random random{1};
    Game game;
    FileHead stored;
};

}  // namespace trimba::fuzz
