// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The name entry Form5: asks the winner of a record game for a name.

#include <string>

#include "base/platform.h"
#include "base/window_model.h"

namespace trimba {

class Game;

class Form5 final : public WindowModel {
  public:
    static constexpr Text kCaption = TRIMBA_TEXT("NameEntry", "Введите своё Имя");
    static constexpr std::size_t kMaxLength = 17;  // characters the name field takes

    // The game gives its texts their language (none: the texts stay as written).
    explicit Form5(Platform& platform, const Game* game = nullptr);

    // Selects the whole name, so that typing replaces it.
    void activate() override;
    // "Command1" (&OK): hides the window when the name is valid.
    bool click(const std::string& control) override;
    // The name entry offers no close box and is left only through "&OK" with a valid name.
    bool hasCloseBox() const override { return false; }
    void closeBox() override {}
    // Replaces the text of the field as typing does: at most 17 characters, and only
    // characters the records file can hold.
    void type(const std::string& text);

    Control Shape1, Text1, Command1;
    bool textSelected = false;  // the whole text of Text1 is selected, so typing replaces it
    std::string picture;        // the window's background picture

  private:
    Platform& m_platform;
    const Game* m_game;
    std::string say(const Text& text) const;
};

}  // namespace trimba
