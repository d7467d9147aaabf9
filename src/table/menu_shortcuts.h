// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keys of the table's menu commands: the one table that the game reads when a key is
// sent to the table (Game::key, the scripts' "key") and the window reads to show each key
// beside its command.

#include <string_view>

namespace trimba {

struct MenuShortcut {
    std::string_view key;      // as QKeySequence writes it: "F2", "Ctrl+D"
    std::string_view command;  // the menu command's control name
};

inline constexpr MenuShortcut kMenuShortcuts[] = {
    {"F1", "hghg"},      {"F2", "start"},   {"F3", "rec"},       {"F4", "speed"},
    {"F5", "ывпаы"},     {"Ctrl+D", "der"}, {"Ctrl+G", "green"}, {"Ctrl+B", "blue"},
    {"Ctrl+C", "black"}, {"Ctrl+R", "rub"}, {"Ctrl+Q", "ext"},
};

// The key of a menu command; empty when it has none.
constexpr std::string_view shortcutOf(std::string_view command) {
    for (const MenuShortcut& s : kMenuShortcuts)
        if (s.command == command) return s.key;
    return {};
}

}  // namespace trimba
