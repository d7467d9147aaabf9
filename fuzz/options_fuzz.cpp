// SPDX-License-Identifier: GPL-3.0-or-later
// The options file as anyone may leave it: the game reads any content into values it can
// play with, writes them back in its own format, and reads that back to the same values.

#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_support.h"

using namespace trimba;
using namespace trimba::fuzz;

namespace {

constexpr const char* kOptions = "option.dll";

bool fitsSixteenBits(int v) {
    return v >= -32768 && v <= 32767;
}

// One value as the game writes it: a blank or "-", digits without leading zeros, a blank and
// CR LF.
std::size_t checkWrittenValue(const std::string& text, std::size_t pos) {
    check(pos < text.size() && (text[pos] == ' ' || text[pos] == '-'), "a sign place");
    const std::size_t digits = ++pos;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9')
        ++pos;
    check(pos > digits && (pos - digits == 1 || text[digits] != '0'), "whole digits");
    check(text.compare(pos, 3, " \r\n") == 0, "a blank and CR LF after the value");
    return pos + 3;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzGame first;
    Game& g = first.game;
    first.files.write(g.filePath(kOptions), std::string(reinterpret_cast<const char*>(data), size));
    g.Timm();
    check(g.xx > 0, "a card in flight moves forward");
    check(fitsSixteenBits(g.rsh) && fitsSixteenBits(g.ssh) && fitsSixteenBits(g.xx),
          "every value fits the file's fields");

    check(g.writeOptions(), "the options are written");
    const std::string* written = first.file(kOptions);
    check(written != nullptr, "the options file exists");
    std::size_t pos = 0;
    for (int k = 0; k < 3; ++k)
        pos = checkWrittenValue(*written, pos);
    check(pos == written->size(), "three lines and nothing else");

    FuzzGame next;
    next.files.write(next.game.filePath(kOptions), *written);
    next.game.Timm();
    check(next.game.rsh == g.rsh && next.game.ssh == g.ssh && next.game.xx == g.xx,
          "the next start reads what was written");
    return 0;
}
