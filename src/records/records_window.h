// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The records window Form3 ("Рекорды"): the ten lines of the records file, the line of the
// newest record in red.

#include <array>
#include <cstdint>
#include <string>

#include "base/window_model.h"

namespace trimba {

class Game;

class Form3 final : public WindowModel {
  public:
    static constexpr Text kCaption = TRIMBA_TEXT("Records", "Рекорды");
    static constexpr std::uint32_t kRed = 0xFF0000;
    static constexpr std::uint32_t kBlack = 0x000000;

    explicit Form3(Game& game);

    // Marks the row `nnn` of the table and reads the ten rows from the records file.
    void activate() override;
    // "Command1" (&OK) closes the window.
    bool click(const std::string& control) override;

    Control Shape1;                  // the red panel behind the rows
    std::array<Control, 10> Label1;  // the row numbers "1." .. "10." (0..9)
    std::array<Control, 11> recc;    // the holder's part of each line (1..10)
    std::array<Control, 11> reden;   // the time of each line (1..10)
    Control Command1;
    std::string picture;  // the window's background picture

  private:
    // Fills the rows from the file; false when it has not ten lines of at least eight
    // characters.
    bool readRows();

    Game& m_game;
};

}  // namespace trimba
