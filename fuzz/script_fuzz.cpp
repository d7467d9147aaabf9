// SPDX-License-Identifier: GPL-3.0-or-later
// The driver's script interpreter under any script: it runs to the end, or stops at a bad line
// with exit status 2, and never crashes.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "fuzz_support.h"
#include "sim/script_command.h"
#include "sim/script_platform.h"

using namespace trimba;
using namespace trimba::fuzz;

namespace {

// A script runs for at most this much virtual time: longer runs only repeat the same ticks.
constexpr std::int64_t kMaxVirtualMs = 2 * 3600 * 1000;
constexpr int kMaxLines = 300;

// Whether the script stays within the bounds above. Lines the parser refuses count as short:
// the script stops at them.
bool shortEnough(const std::string& script) {
    std::istringstream in(script);
    std::int64_t virtualMs = 0;
    int lines = 0;
    for (std::string line; std::getline(in, line);) {
        if (++lines > kMaxLines) return false;
        try {
            const auto c = sim::parseScriptLine(line);
            if (c && c->op == sim::Op::RunFor) virtualMs += c->number;
            if (c && c->op == sim::Op::Run) virtualMs += 3600 * 1000;
        } catch (const sim::ScriptError&) {
            return true;
        }
        if (virtualMs > kMaxVirtualMs) return false;
    }
    return true;
}

}  // namespace

// The driver reads and writes the game's files in the current folder: a folder of its own.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    char pattern[] = "/tmp/trimba-fuzz-script-XXXXXX";
    const char* dir = ::mkdtemp(pattern);
    if (dir == nullptr || ::chdir(dir) != 0) fail("a folder for the game's files");
    static std::string folder;
    folder = dir;
    std::atexit([] {
        std::error_code ec;
        std::filesystem::current_path("/", ec);
        std::filesystem::remove_all(folder, ec);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string script(reinterpret_cast<const char*>(data), size);
    if (!shortEnough(script)) return -1;  // not kept in the corpus
    std::error_code ec;
    std::filesystem::remove("option.dll", ec);
    std::filesystem::remove("trimba2.dll", ec);
    std::istringstream in(script);
    std::ostringstream out, err;
    const int status = sim::ScriptPlatform(in, out, err).run();
    check(status == 0 || status == 2, "the exit status is 0 or 2");
    check((status == 2) == (err.str().find("trimba-sim: line ") == 0),
          "a bad line, and only a bad line, is told on stderr");
    return 0;
}
