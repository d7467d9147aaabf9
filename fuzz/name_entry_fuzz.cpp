// SPDX-License-Identifier: GPL-3.0-or-later
// The name entry under any typing: whatever is typed, the field holds at most 17 characters
// that the records file can hold, and a name it accepts makes a records line that comes back
// unchanged from the file.

#include <cstddef>
#include <cstdint>
#include <string>

#include "base/text.h"
#include "fuzz_support.h"
#include "records/cp1251.h"

using namespace trimba;
using namespace trimba::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    AnsweringPlatform platform;
    Form5 entry(platform);
    entry.show();
    // Each piece between zero bytes is one typing, then a click on "&OK".
    std::size_t start = 0;
    while (start <= input.size() && entry.isOpen()) {
        std::size_t end = input.find('\0', start);
        if (end == std::string::npos) end = input.size();
        entry.type(input.substr(start, end - start));
        const std::string& name = entry.Text1.caption;
        check(isUtf8(name), "the field holds UTF-8");
        check(characterCount(name) <= Form5::kMaxLength, "at most 17 characters");
        check(fitsCp1251(name), "every character has a byte in the records file");
        check(name.find_first_of("\r\n") == std::string::npos, "no line end in a name");

        const int boxesBefore = platform.boxes;
        entry.click("Command1");
        if (!entry.isOpen()) {
            check(!name.empty(), "an empty name is not accepted");
            const std::string line = "00:25:13 " + name;
            check(cp1251ToUtf8(utf8ToCp1251(line)) == line, "the records line round-trips");
        } else if (platform.boxes > boxesBefore) {
            check(platform.lastBox == "Вводите первый символ буквенный", "the digit message");
        }
        start = end + 1;
    }
    return 0;
}
