// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/card_back_window.h"

#include "table/game.h"

namespace trimba {

namespace {

// Lets the player pick one of six card backs. A click stores the number in the game, changes the
// picture of com2[0] and requests Timer1, whose handler spreads the back to the cards and closes
// the window. Image and Shape share the index 1 to 6, and slot 0 of both stays unused.
constexpr std::uint32_t kHighlight = 0xFF0000;

}  // namespace

Form2::Form2(Game& game) : WindowModel("Form2"), m_game(game) {
    for (int n = 1; n <= 6; ++n) {
        Control& image = Image[n];
        image.left = 480 + 1320 * (n - 1);
        image.top = 480;
        image.width = 1065;
        image.height = 1440;
        image.picture = "back" + std::to_string(n);
        Control& shape = Shape[n];
        // Each highlight starts 120 before its picture, left and top: for n = 2 the picture is at
        // 1800 and the highlight at 1680.
        shape.left = 360 + 1320 * (n - 1);
        shape.top = 360;
        shape.width = n == 6 ? 1320 : 1335;
        shape.height = 1695;
        shape.color = kHighlight;
        shape.visible = false;
    }
    for (int n = 1; n <= 6; ++n)
        addControl("Shape" + std::to_string(n), Shape[n]);
    for (int n = 1; n <= 6; ++n)
        addControl("Image" + std::to_string(n), Image[n]);
    Timer1 = game.scheduler().add("Form2.Timer1", TimerKind::Free, [this] { Timer1_Timer(); });
}

Form2::~Form2() {
    // The timer's callback captures this, so it must not outlive the window.
    m_game.scheduler().remove(Timer1);
}

void Form2::activate() {
    const int rsh = m_game.rsh;
    // The options file may hold a number outside 1 to 6; the test keeps the index inside the
    // array, and then no highlight shows.
    if (rsh >= 1 && rsh <= 6) Shape[rsh].visible = true;
    picture = m_game.picture;
    backColor = m_game.backColor;
}

bool Form2::click(const std::string& control) {
    for (int n = 1; n <= 6; ++n) {
        if (control == "Image" + std::to_string(n)) {
            Image_Click(n);
            return true;
        }
    }
    return false;
}

void Form2::decorate(const std::string& iconFrame, const std::string&, const std::string&) {
    cursor = iconFrame;
}

void Form2::Image_Click(int n) {
    m_game.rsh = n;
    m_game.com2[0].picture = "back" + std::to_string(n);
    m_game.scheduler().request(Timer1);
}

void Form2::Timer1_Timer() {
    m_game.scheduler().setInterval(Timer1, 0);
    // The user's own cards keep their faces; the next deal gives them the new back.
    m_game.spreadBack(false);
    close();
}

// The menu command "&Рубашки".
void Game::rub_Click() {
    sou();
    Form2 backs(*this);
    showModal(backs);
}

}  // namespace trimba
