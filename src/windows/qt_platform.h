// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The platform port on Qt: message boxes and modal windows run their own event loops while
// the game's timers keep running, sounds play from the game's directory, and the program ends
// by leaving the event loop.

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/platform.h"

class QDialog;
class QTranslator;

namespace trimba {

class Game;
class SchedulerDriver;
class SoundPlayer;

class QtPlatform : public Platform {
  public:
    QtPlatform();
    ~QtPlatform() override;

    // What the platform needs of the running game; set once, before the game runs.
    void attach(Game& game, SchedulerDriver& driver);
    // Called before attach(): the sound library is loaded only once releaseSounds() is called
    // (see SoundPlayer::holdLoading), so that loading it does not slow the game's start.
    void holdSounds() { m_holdSounds = true; }
    void releaseSounds();
    // The window that message boxes and modal windows belong to.
    void setParentWindow(QWidget* window) { m_parent = window; }
    // How the table window refreshes; the platform runs it whenever the game may have
    // changed what the windows show.
    void setRefresh(std::function<void()> fn) { m_refresh = std::move(fn); }
    // Runs when a modal window has closed and the table is the active window again.
    void setTableActivated(std::function<void()> fn) { m_tableActivated = std::move(fn); }
    // Runs once a modal window has painted itself on the screen for the first time, each
    // modal window until it is cleared.
    void setWhenModalOnScreen(std::function<void()> fn) { m_whenModalOnScreen = std::move(fn); }

    // The English of a text, from the QTranslator of the program's own catalogue.
    std::string translate(const Text& text) const override;
    void languageChosen(Language language) override;
    // Runs when the player has chosen a language (the game keeps it in its settings).
    void setLanguageChosen(std::function<void(Language)> fn) { m_languageChosen = std::move(fn); }

    MsgAnswer messageBox(const MessageBoxRequest& request) override;
    void showModal(WindowModel& window) override;
    void playSound(const std::string& fileName) override;
    void quit() override;

    bool quitting() const { return m_quitting; }
    // Brings the table and every open modal window to their models.
    void refreshWindows();
    // Closes the dialog of every modal window whose model has closed meanwhile.
    void closeFinishedModals();
    // What follows every step a window forwarded to the game (a click, a key, a command):
    // the windows refresh, finished modal windows close, the timers are set again.
    void afterStep();

  private:
    struct OpenModal {
        WindowModel* model;
        QPointer<QDialog> dialog;
    };
    // Everything the game's timers did before a nested event loop starts reaches the screen,
    // and the timers go on inside it.
    void beforeNestedLoop();
    // Runs the dialog of a shown window until the window closes.
    void runDialog(WindowModel& window, std::unique_ptr<QDialog> dialog);

    Game* m_game = nullptr;
    SchedulerDriver* m_driver = nullptr;
    QPointer<QWidget> m_parent;
    std::function<void()> m_refresh;
    std::function<void()> m_tableActivated;
    std::function<void()> m_whenModalOnScreen;
    std::function<void(Language)> m_languageChosen;
    std::unique_ptr<QTranslator> m_translator;
    std::vector<OpenModal> m_modals;
    std::unique_ptr<SoundPlayer> m_sound;
    bool m_holdSounds = false;
    bool m_quitting = false;
};

// A text of the game in the game's language, for a view.
QString shownText(const Game& game, const Text& text);

}  // namespace trimba
