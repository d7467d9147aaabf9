// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/name_entry_window.h"

#include "base/text.h"
#include "records/cp1251.h"
#include "table/game.h"

namespace trimba {

namespace {

// A character the name may hold: one the records file can store, and no control character
// (a line break would split the records line).
bool allowedInName(const std::string& character) {
    const unsigned char lead = static_cast<unsigned char>(character[0]);
    if (lead < 0x20 || lead == 0x7F) return false;
    if (lead == 0xC2 && character.size() == 2 && static_cast<unsigned char>(character[1]) < 0xA0)
        return false;  // U+0080..U+009F
    return fitsCp1251(character);
}

}  // namespace

Form5::Form5(Platform& platform, const Game* game)
    : WindowModel("Form5"), m_platform(platform), m_game(game) {
    Shape1 = placedControl(120, 120, 3390, 615);
    Shape1.color = 0xFF0000;
    // The name offered shows in the game's language until the player types his own.
    Text1 = placedControl(240, 240, 3135, 315, TRIMBA_TEXT("NameEntry", "Игрок"));
    Command1 = placedControl(1080, 840, 1335, 375, TRIMBA_TEXT("NameEntry", "&OK"));
    addControl("Shape1", Shape1);
    addControl("Text1", Text1);
    addControl("Command1", Command1);
}

void Form5::activate() {
    picture = "wood";  // the splash window's picture
    textSelected = true;
}

bool Form5::click(const std::string& control) {
    if (control != "Command1") return false;
    if (Text1.caption.empty()) return true;  // the field keeps the focus, the window stays
    const std::string first = utf8ToCp1251(firstCharacter(Text1.caption));
    const unsigned char code = static_cast<unsigned char>(first[0]);
    if (code >= 48 && code <= 58) {  // a digit or ":"
        m_platform.messageBox({say(TRIMBA_TEXT("Messages", "Вводите первый символ буквенный")),
                               say(TRIMBA_TEXT("Messages", "Ошибка ввода данных")), MsgButtons::Ok,
                               MsgIcon::Exclamation});
        textSelected = true;
        return true;
    }
    close();
    return true;
}

std::string Form5::say(const Text& text) const {
    return m_game ? m_game->text(text) : std::string(text.source);
}

void Form5::type(const std::string& text) {
    std::string name;
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < text.size() && count < kMaxLength;) {
        const std::string character = firstCharacter(text.substr(pos, 4));
        pos += character.size();
        if (!allowedInName(character)) continue;
        name += character;
        ++count;
    }
    Text1.caption = std::move(name);
    Text1.captionText = {};
    textSelected = false;
}

}  // namespace trimba
