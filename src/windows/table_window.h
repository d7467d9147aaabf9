// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The table window Form1: a fixed window with the menu bar over the table, every control of
// the game's table model as a widget of the view toolkit at its place (see view_kit.h). It
// renders the model and forwards clicks, keys and menu commands to the game; it decides no
// rule itself.

#include <QMainWindow>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QMenu;

namespace trimba {

class Bindings;
class FlyingCard;
class Game;
class PictureBox;
class QtPlatform;
class Settings;
class TableAdditions;

class TableWindow : public QMainWindow {
  public:
    TableWindow(Game& game, QtPlatform& platform);
    ~TableWindow() override;

    // Brings every widget, the menu and the table's surface to the model's state. Only what
    // changed since the last call is touched; a moved card is painted at once.
    void refresh();
    // Shows a move of the card in flight when the move was all that ran since the last
    // refresh: only the card's control is looked at, not every view of the table.
    void showFlightMove();
    // Runs something on the game (a click, a key, a command), then brings every window and
    // the timers up to date.
    void forward(const std::function<void()>& fn);
    // The table became the active window again (start-up, a modal window closed).
    void activated();
    bool wasActivated() const { return m_wasActivated; }
    // The height the screen check sees, in twips: the table's, or less when the screen
    // cannot hold it.
    int activationHeightTwips() const;
    // Puts the window in the middle of its screen.
    void centre();
    // The player's settings, which keep the window's size; the window takes the size they
    // hold (none: the table's own size).
    void useSettings(Settings* settings);
    // Shows the window, maximised or full screen where it was so when last closed.
    void showAsBefore();
    // The window fills the screen without its frame, or is a window again (F11).
    void toggleFullScreen();
    // How much larger than its own size in twips the table shows now.
    double tableScale() const;

    // The widget of a control of the model, by the control's name; nullptr when none.
    QWidget* widgetOf(const std::string& name) const;
    // The table's background, which opens the pop-up menu.
    QWidget* surface() const;
    // The menu "&Игра", also the pop-up menu of the table.
    QMenu* gameMenu() const { return m_gameMenu; }
    // The menu command of that name (also the additions' commands, once attached).
    QAction* action(const std::string& name) const;
    // Shows the additions' labels on the table and their commands in the menu "&Игра".
    void attachAdditions(TableAdditions& additions);
    // Called with the card and its place whenever a move of a flying card reaches the screen
    // drawn by the window itself (see FlyingCard); the other moves are paint events of the
    // card's widget at its place.
    void watchDrawnCards(std::function<void(const QWidget& card, QPoint at)> watcher);

  protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    class Surface;
    void buildControls();
    void buildMenu();
    // The window's own looks that follow the model: its size, background and cursor.
    void bindWindow();
    // The language menu, in both languages, beside the game's menus.
    void buildLanguageMenu();
    // What a screen reader hears: the controls' names, and the opponents' words as said.
    void bindSpokenNames();
    // The focus follows the stake panel: its first raise when it opens, the action buttons
    // when it closes.
    void bindStakePanelFocus();
    // The table fills the window at the largest scale that shows all of it, in the middle.
    void layOutTable();
    // Keeps the window's size and state in the settings.
    void keepSize();
    // Marks every card that lies exactly under an equal card as covered (see PictureBox).
    void coverStackedCards();
    // The covered card that shows right under `card` (nothing else lying between them there)
    // with its picture at its place, or nullptr: the window shows it already, as `card`.
    PictureBox* twinUnder(const PictureBox& card) const;
    // What every refresh ends with, `moved` holding where widgets moved: the landed cards, the
    // cards' covering, the repaint of the moves and the flying card's next move.
    void finishRefresh(QRegion moved);

    Game& m_game;
    QtPlatform& m_platform;
    std::unique_ptr<Bindings> m_bindings;
    Surface* m_surface = nullptr;
    std::unique_ptr<FlyingCard> m_flyingCard;
    QMenu* m_gameMenu = nullptr;
    std::map<std::string, QAction*> m_actions;
    std::vector<PictureBox*> m_cards;  // the twelve cards of the deal
    bool m_wasActivated = false;
    TableAdditions* m_additions = nullptr;
    std::unique_ptr<Bindings> m_additionBindings;
    bool m_refreshing = false;
    bool m_flightStarted = false;  // since the last refresh: the cards' covering may change
    QSize m_tableSize;             // the table's own size, pixels at scale 1
    Settings* m_settings = nullptr;
    bool m_sizeRestored = false;
    class QTimer* m_keepSizeTimer = nullptr;
};

}  // namespace trimba
