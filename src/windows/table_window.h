// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The table window Form1: a fixed window with the menu bar over the table, every control of
// the game's table model as a widget of its own at its place. It renders the model and
// forwards clicks, keys and menu commands to the game; it decides no rule itself.

#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/control.h"

class QAction;
class QMenu;

namespace trimba {

class Game;
class QtPlatform;
class SchedulerDriver;

class TableWindow : public QMainWindow {
  public:
    TableWindow(Game& game, QtPlatform& platform, SchedulerDriver& driver);
    ~TableWindow() override;

    // Brings every widget, the menu and the table's surface to the model's state. Only what
    // changed since the last call is touched; a moved card is painted at once.
    void refresh();
    // Runs something on the game (a click, a key, a command), then brings the screen and the
    // timers up to date.
    void forward(const std::function<void()>& fn);
    // The table became the active window again (start-up, a modal window closed).
    void activated();
    bool wasActivated() const { return m_wasActivated; }
    // The height the screen check sees, in twips: the table's, or less when the screen
    // cannot hold it.
    int activationHeightTwips() const;
    // Puts the window in the middle of its screen.
    void centre();

    // The widget of a control of the model, by the control's name; nullptr when none.
    QWidget* widgetOf(const std::string& name) const;
    // The table's background, which opens the pop-up menu.
    QWidget* surface() const;
    // The menu "&Игра", also the pop-up menu of the table.
    QMenu* gameMenu() const { return m_gameMenu; }
    // The menu command of that name.
    QAction* action(const std::string& name) const;

  protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    struct View;
    class Surface;
    void buildControls();
    void buildMenu();
    void addView(const std::string& name, QWidget* widget, int kind);
    void refreshMenu();
    void setCursorFrame(const std::string& frame);

    Game& m_game;
    QtPlatform& m_platform;
    SchedulerDriver& m_driver;
    Surface* m_surface = nullptr;
    std::vector<std::unique_ptr<View>> m_views;
    std::map<std::string, View*> m_byName;
    QMenu* m_gameMenu = nullptr;
    std::map<std::string, QAction*> m_actions;
    std::map<std::string, Control> m_shownMenu;
    std::vector<QPointer<QWidget>> m_cursorWidgets;
    std::string m_cursorFrame;
    bool m_wasActivated = false;
    bool m_refreshing = false;
};

}  // namespace trimba
