// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/records_file.h"

#include <array>

#include "base/atomic_file.h"
#include "records/cp1251.h"
#include "records/name_entry_window.h"
#include "records/records_window.h"
#include "table/game.h"

// The table of the ten fastest won games: reading it, entering a new result, writing it.

namespace trimba {

namespace {

// Written when the game finds no records file.
constexpr std::array<const char*, kRecordRows> kPresetRows = {
    "00:00:00  Дервишев Кирсан",
    "00:40:00  Тулягин Ботир",
    "01:00:00  Ладогин Евсей",
    "23:59:59   ",
    "23:59:59   ",
    "23:59:59   ",
    "23:59:59   ",
    "23:59:59   ",
    "23:59:59   ",
    "23:59:59   ",
};

// The first eight characters of a UTF-8 text (the time of a records line).
std::string firstCharacters(const std::string& text, std::size_t count) {
    std::size_t pos = 0;
    for (std::size_t n = 0; n < count && pos < text.size(); ++n) {
        ++pos;
        while (pos < text.size() && (static_cast<unsigned char>(text[pos]) & 0xC0) == 0x80)
            ++pos;
    }
    return text.substr(0, pos);
}

}  // namespace

void Game::record1() {
    const std::string path = filePath(kRecordsFile);
    const FileHead head = files().readHead(path, kRecordsReadLimit);
    if (head.status == FileHead::Status::Missing) {
        // The preset rows go to the file only; the next reading loads them. When the file
        // cannot be made, the records simply stay empty.
        std::string bytes;
        for (const char* row : kPresetRows)
            bytes += utf8ToCp1251(row) + "\r\n";
        files().write(path, bytes);
        return;
    }
    if (head.status != FileHead::Status::Ok) return;
    // A short file loads the lines it has; the other rows keep what they held.
    const std::vector<std::string> lines = splitLines(head, kRecordRows);
    for (std::size_t j = 0; j < lines.size(); ++j) {
        recordRows[j + 1] = cp1251ToUtf8(lines[j]);
        recordRowsRead[j + 1] = recordRows[j + 1];
    }
}

void Game::saverec() {
    for (int i = 1; i <= kRecordRows; ++i) {
        // An empty place (a row never read, or read empty) takes any time; a row that holds
        // something is compared by its first eight characters, as text.
        const std::string row = recordRows[i].value_or("");
        if (!row.empty() && firstCharacters(row, 8) <= tnow) continue;
        Form5& entry = nameEntry();
        showModal(entry);
        recordRows[i] = tnow + " " + entry.Text1.caption;
        nnn = i;
        saverec1(i);
        save();
        return;
    }
}

void Game::saverec1(int row) {
    if (row < 1) return;  // rows are 1..kRecordRows
    for (int j = row + 1; j <= kRecordRows; ++j)
        recordRows[j] = recordRowsRead[j - 1];
}

void Game::save() {
    std::string bytes;
    for (int j = 1; j <= kRecordRows; ++j)
        bytes += utf8ToCp1251(recordRows[j].value_or("")) + "\r\n";
    if (!files().write(filePath(kRecordsFile), bytes)) {
        messageBox(TRIMBA_TEXT("Messages", "Результат не записан."),
                   TRIMBA_TEXT("Messages", "Ошибка I/O"), MsgButtons::Ok, MsgIcon::None);
        return;
    }
    Form3 records(*this);
    showModal(records);
}

}  // namespace trimba
