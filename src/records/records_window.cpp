// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/records_window.h"

#include <utility>
#include <vector>

#include "base/atomic_file.h"
#include "base/text.h"
#include "records/cp1251.h"
#include "records/records_file.h"
#include "table/game.h"

namespace trimba {

namespace {

// Builds the window of ten record rows and fills it from the records file. The constructor lays
// out the controls with placeholder texts; activate then colours the rows by the game's nnn and
// has readRows replace the captions. The row number comes from Game::saverec after a new record,
// or is set to 0 by the menu command.
constexpr std::uint32_t kWhite = 0xFFFFFF;

// A UTF-8 text cut before its character number `from` (counted from 0).
std::pair<std::string, std::string> splitAtCharacter(const std::string& text, std::size_t from) {
    std::size_t pos = 0;
    // Each step skips the continuation bytes (10xxxxxx) after a lead byte, so a Cyrillic letter is
    // never cut in half. A text shorter than `from` goes wholly into the first part.
    for (std::size_t n = 0; n < from && pos < text.size(); ++n) {
        ++pos;
        while (pos < text.size() && (static_cast<unsigned char>(text[pos]) & 0xC0) == 0x80)
            ++pos;
    }
    return {text.substr(0, pos), text.substr(pos)};
}

}  // namespace

Form3::Form3(Game& game) : WindowModel("Form3"), m_game(game) {
    Shape1 = placedControl(240, 240, 4290, 5415);
    Shape1.color = kRed;
    for (int k = 0; k < 10; ++k) {
        Label1[k] =
            placedControl(k == 9 ? 240 : 360, 345 + 480 * k, 0, 0, std::to_string(k + 1) + ".");
        Label1[k].color = kWhite;
    }
    for (int k = 1; k <= 10; ++k) {
        const int top = 345 + 480 * (k - 1);
        recc[k] =
            placedControl(600, top, 2505, 300, k == 1 ? "Дервишев Кирсан" : std::string(30, '-'));
        reden[k] = placedControl(3240, top, 1065, 300, "00:00:00");
        recc[k].color = reden[k].color = kBlack;
    }
    Command1 = placedControl(525, 5145, 3735, 375, TRIMBA_TEXT("Records", "&OK"));

    addControl("Shape1", Shape1);
    for (int k = 0; k < 10; ++k)
        addControl("Label1(" + std::to_string(k) + ")", Label1[k]);
    for (int k = 1; k <= 10; ++k)
        addControl("recc(" + std::to_string(k) + ")", recc[k]);
    for (int k = 1; k <= 10; ++k)
        addControl("reden(" + std::to_string(k) + ")", reden[k]);
    addControl("Command1", Command1);
}

void Form3::activate() {
    picture = "wood";  // the splash window's picture
    const int nnn = m_game.nnn;
    // Only the marked row is coloured here; the others rely on the black set in the constructor.
    if (nnn >= 1 && nnn <= 10) {
        recc[nnn].color = kRed;
        reden[nnn].color = kRed;
    } else {
        for (int k = 1; k <= 10; ++k)
            recc[k].color = reden[k].color = kBlack;
    }
    // readRows may fail after it has filled some rows, so the fallback overwrites all ten and no
    // mixture remains.
    if (!readRows()) {
        for (int k = 1; k <= 10; ++k) {
            recc[k].caption = "          ";
            reden[k].caption = "23:59:59";
        }
    }
}

bool Form3::readRows() {
    const FileHead head = m_game.files().readHead(m_game.filePath(kRecordsFile), kRecordsReadLimit);
    if (head.status != FileHead::Status::Ok) return false;
    const std::vector<std::string> lines = splitLines(head, kRecordRows);
    for (int k = 1; k <= 10; ++k) {
        // One missing or short line rejects the whole file, not just its own row.
        if (static_cast<std::size_t>(k) > lines.size()) return false;
        const std::string line = cp1251ToUtf8(lines[k - 1]);
        if (characterCount(line) < 8) return false;
        // The separating spaces stay with the holder: "00:40:00  X" gives "00:40:00" and "  X". A
        // line of exactly eight characters has an empty holder.
        auto [time, holder] = splitAtCharacter(line, 8);
        reden[k].caption = std::move(time);
        recc[k].caption = std::move(holder);
    }
    return true;
}

// The menu command "&Рекорды": the records without a new row marked.
void Game::rec_Click() {
    sou();
    // This must come before the window is shown, since activate reads nnn and would mark the row
    // of an earlier record again.
    nnn = 0;
    Form3 records(*this);
    showModal(records);
}

bool Form3::click(const std::string& control) {
    if (control != "Command1") return false;
    close();
    return true;
}

}  // namespace trimba
