// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/speed_window.h"

#include "table/game.h"

namespace trimba {

namespace {

// Offers five dealing speeds and stores the chosen one in the game's xx. kButtons, kSpeeds,
// Command and Shape are parallel arrays: index k belongs to the same button in each, while the
// registered names count from k + 1. activate searches kSpeeds for the current xx to set highlight
// and focus; click turns a name back into an index.
struct SpeedButton {
    Text caption;
    int left, top, width, height;      // the button
    int hLeft, hTop, hWidth, hHeight;  // its highlight
};

constexpr std::array<SpeedButton, 5> kButtons = {{
    {TRIMBA_TEXT("Speed", "&Медленно"), 240, 480, 1095, 435, 120, 360, 1335, 735},
    {TRIMBA_TEXT("Speed", "&Нормально"), 1560, 480, 1095, 435, 1440, 360, 1335, 735},
    {TRIMBA_TEXT("Speed", "&Быстро"), 2880, 480, 1095, 435, 2760, 360, 1335, 735},
    {TRIMBA_TEXT("Speed", "&Ещё Быстрее"), 360, 1200, 1575, 435, 240, 1080, 1815, 735},
    {TRIMBA_TEXT("Speed", "&Мгновенно"), 2280, 1200, 1575, 435, 2160, 1080, 1815, 735},
}};

constexpr std::uint32_t kRed = 0xFF0000;

}  // namespace

Form7::Form7(Game& game) : WindowModel("Form7"), m_game(game) {
    for (std::size_t k = 0; k < kButtons.size(); ++k) {
        const SpeedButton& b = kButtons[k];
        setText(Command[k], b.caption);
        Command[k].left = b.left;
        Command[k].top = b.top;
        Command[k].width = b.width;
        Command[k].height = b.height;
        Shape[k].left = b.hLeft;
        Shape[k].top = b.hTop;
        Shape[k].width = b.hWidth;
        Shape[k].height = b.hHeight;
        Shape[k].color = kRed;
        Shape[k].visible = false;
    }
    background.width = kWidth;
    background.height = kHeight;
    for (std::size_t k = 0; k < kButtons.size(); ++k)
        addControl("Shape" + std::to_string(k + 1), Shape[k]);
    for (std::size_t k = 0; k < kButtons.size(); ++k)
        addControl("Command" + std::to_string(k + 1), Command[k]);
}

void Form7::activate() {
    // Cleared first because xx may match none of the five: the options file can supply 150, and
    // then no button is highlighted or focused.
    focused.clear();
    for (std::size_t k = 0; k < kSpeeds.size(); ++k) {
        // Assigned for every k, so an earlier highlight goes out too. With xx = 200 only k = 3
        // matches, and Command4 gets the focus.
        Shape[k].visible = m_game.xx == kSpeeds[k];
        if (Shape[k].visible) focused = "Command" + std::to_string(k + 1);
    }
    background.picture = "wood";
}

bool Form7::click(const std::string& control) {
    for (std::size_t k = 0; k < kSpeeds.size(); ++k) {
        if (control != "Command" + std::to_string(k + 1)) continue;
        // Command5 is found at k = 4 and sets xx to 700.
        m_game.xx = kSpeeds[k];
        close();
        return true;
    }
    return false;
}

void Game::speed_Click() {
    sou();
    Form7 window(*this);
    showModal(window);
}

}  // namespace trimba
