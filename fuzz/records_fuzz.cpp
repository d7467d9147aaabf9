// SPDX-License-Identifier: GPL-3.0-or-later
// The records file as anyone may leave it: the game reads any content, shows it, enters a won
// game where it belongs and writes a file of exactly ten lines in which every row it read
// comes back byte for byte.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "base/atomic_file.h"
#include "fuzz_support.h"
#include "records/cp1251.h"
#include "records/records_file.h"

using namespace trimba;
using namespace trimba::fuzz;

namespace {

// The lines of a file the game wrote: each ends with CR LF, and none holds another line end.
std::vector<std::string> writtenLines(const std::string& file) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < file.size()) {
        const std::size_t end = file.find("\r\n", start);
        check(end != std::string::npos, "every line ends with CR LF");
        lines.push_back(file.substr(start, end - start));
        check(lines.back().find_first_of("\r\n") == std::string::npos, "one line a row");
        start = end + 2;
    }
    return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    FuzzGame t;
    Game& g = t.game;
    t.files.write(g.filePath(kRecordsFile), bytes);

    // The rows as the reader takes them, the same way the game does.
    FileHead head;
    head.status = FileHead::Status::Ok;
    head.complete = bytes.size() <= kRecordsReadLimit;
    head.bytes = bytes.substr(0, kRecordsReadLimit);
    const std::vector<std::string> rows = splitLines(head, kRecordRows);

    g.record1();
    for (std::size_t j = 0; j < rows.size(); ++j) {
        check(g.recordRows[j + 1].has_value(), "a row of the file is loaded");
        check(isUtf8(*g.recordRows[j + 1]), "a loaded row is UTF-8");
        check(utf8ToCp1251(*g.recordRows[j + 1]) == rows[j], "a row round-trips through CP1251");
    }
    check(g.menu("rec"), "the records window opens");

    // A game won in a time drawn from the input.
    char time[16];
    std::snprintf(time, sizeof time, "%02d:%02d:%02d", size > 0 ? data[0] % 24 : 0,
                  size > 1 ? data[1] % 60 : 0, size > 2 ? data[2] % 60 : 0);
    g.tnow = time;
    g.nnn = 0;
    g.saverec();
    const std::string* after = t.file(kRecordsFile);
    check(after != nullptr, "the records file is still there");
    if (g.nnn == 0) {
        check(*after == bytes, "a game that enters nowhere leaves the file as it was");
        return 0;
    }
    const std::vector<std::string> lines = writtenLines(*after);
    check(lines.size() == kRecordRows, "ten lines written");
    const int place = g.nnn;
    check(lines[place - 1] == utf8ToCp1251(g.tnow + " Игрок"), "the new row at its place");
    for (int j = 1; j < place; ++j) {
        if (static_cast<std::size_t>(j) <= rows.size())
            check(lines[j - 1] == rows[j - 1], "the rows above the new one stay");
    }
    for (int j = place + 1; j <= kRecordRows; ++j) {
        if (static_cast<std::size_t>(j - 1) <= rows.size())
            check(lines[j - 1] == rows[j - 2], "the rows below move down by one");
    }
    // Read again, the written file gives the same rows.
    FuzzGame again;
    again.files.write(again.game.filePath(kRecordsFile), *after);
    again.game.record1();
    for (int j = 1; j <= kRecordRows; ++j)
        check(again.game.recordRows[j].value_or("") == g.recordRows[j].value_or(""),
              "the written rows read back");  // a row never read is written empty
    return 0;
}
