// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the game asks of the system around it. The desktop game implements it with Qt, the
// headless driver with its script, the tests with a recording double.

#include <string>

#include "base/language.h"
#include "base/window_model.h"

namespace trimba {

enum class MsgButtons { Ok, YesNo };
enum class MsgIcon { None, Information, Question, Critical, Exclamation };
enum class MsgAnswer { Ok, Yes, No };

struct MessageBoxRequest {
    std::string text;
    std::string title;  // the application's title "VORTANE Тримба" when none is passed
    MsgButtons buttons = MsgButtons::Ok;
    MsgIcon icon = MsgIcon::None;
    // When above 0, the box closes by itself after this many milliseconds, as if OK were
    // pressed (only boxes with the one OK button do).
    int closeAfterMs = 0;
};

inline constexpr Text kApplicationTitle = TRIMBA_TEXT("Messages", "VORTANE Тримба");

class Platform {
  public:
    virtual ~Platform() = default;
    // Shows a modal message box and returns the button pressed. Due timers keep running while
    // it is open.
    virtual MsgAnswer messageBox(const MessageBoxRequest& request) = 0;
    // Shows a window modally: calls window.show() and returns once the window has closed.
    // Due timers keep running while it is open.
    virtual void showModal(WindowModel& window) = 0;
    // Starts playing a sound file (one of "1.dll" .. "7.dll") of the game's directory, stopping the
    // one still playing. A missing or unplayable file, or no sound device, plays nothing.
    virtual void playSound(const std::string& fileName) = 0;
    // Ends the program at once. The game does nothing more once this was called.
    virtual void quit() = 0;
    // The English of a text of the game (the desktop game asks its Qt translator); a text
    // without one stays as it is.
    virtual std::string translate(const Text& text) const {
        const char* english = englishText(text);
        return english ? english : text.source;
    }
    // The player chose the language the game speaks (the desktop game keeps it in its
    // settings); the game has rewritten its texts already.
    virtual void languageChosen(Language language) { (void)language; }
};

}  // namespace trimba
