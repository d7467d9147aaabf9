// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The card-back window Form2 ("Выбор рубашек"): six backs to choose from; a click on one
// gives it to the table's cards and closes the window.

#include <array>
#include <cstdint>
#include <string>

#include "base/scheduler.h"
#include "base/window_model.h"

namespace trimba {

class Game;

class Form2 final : public WindowModel {
  public:
    static constexpr Text kCaption = TRIMBA_TEXT("CardBacks", "Выбор рубашек");

    explicit Form2(Game& game);
    ~Form2() override;

    // Highlights the back now chosen and takes on the table's look.
    void activate() override;
    // "Image1" .. "Image6": choose that back.
    bool click(const std::string& control) override;
    // The window's mouse cursor follows the icon animation.
    void decorate(const std::string& iconFrame, const std::string& timeText,
                  const std::string& dateText) override;

    // A click on back picture n (1..6).
    void Image_Click(int n);
    // The window's one-shot step: the new back reaches the cards, the window closes.
    void Timer1_Timer();

    std::array<Control, 7> Image;        // the six backs, Image1 .. Image6 at 1..6
    std::array<Control, 7> Shape;        // their red highlights, Shape1 .. Shape6 at 1..6
    std::string picture;                 // the window's background picture (the table's)
    std::uint32_t backColor = 0x008000;  // the window's background colour (the table's)
    std::string cursor;                  // the icon frame its mouse cursor shows
    TimerId Timer1 = -1;

  private:
    Game& m_game;
};

}  // namespace trimba
