// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The dealing-speed window Form7: five buttons, one for each speed a card may fly at.

#include <array>
#include <string>

#include "base/control.h"
#include "base/window_model.h"

namespace trimba {

class Game;

class Form7 final : public WindowModel {
  public:
    static constexpr Text kCaption = TRIMBA_TEXT("Speed", "Скорость раздачи карт");
    static constexpr int kWidth = 4215, kHeight = 2190;  // twips, inside the borders
    // The speed (twips per move) of Command1 .. Command5.
    static constexpr std::array<int, 5> kSpeeds = {75, 100, 125, 200, 700};

    explicit Form7(Game& game);

    // Shows the highlight of the current speed and gives its button the focus.
    void activate() override;
    // Command1 .. Command5: takes that speed and closes the window.
    bool click(const std::string& control) override;

    std::array<Control, 5> Command;  // Command1 .. Command5 at 0 .. 4
    std::array<Control, 5> Shape;    // their highlights Shape1 .. Shape5
    Control background;              // the window's picture (the wood)
    std::string focused;             // the control holding the keyboard focus, "" none

  private:
    Game& m_game;
};

}  // namespace trimba
