// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the table offers beside the game's rules, each behind a setting: the sound switch,
// the statistics, the deal history, the points and the chance shown, the showdown's message
// closing by itself, the start without the splash, and each seat's last word kept on the
// table. It follows the game as its observer and reads its state; it never changes it.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "additions/deal_history.h"
#include "additions/statistics.h"
#include "base/control.h"
#include "base/window_model.h"
#include "settings/user_settings.h"
#include "table/table_observer.h"

namespace trimba {

class Game;
class TableAdditions;

// Our menu commands beside the game's, by their names, and the key of the sound switch.
inline constexpr std::array<const char*, 8> kAdditionCommands = {
    "sound",   "statistics",   "history",    "showPoints",
    "chances", "autoContinue", "skipSplash", "lastWords"};
inline constexpr const char* kSoundKey = "Ctrl+M";

// The window "Статистика": the player's statistics, a button that clears them after a
// confirmation, and one that closes the window. Shown modally.
class StatisticsWindow final : public WindowModel {
  public:
    explicit StatisticsWindow(TableAdditions& additions);
    bool click(const std::string& control) override;
    // Rewrites the lines from the statistics.
    void update();

    // One label a line, in the order shown.
    Control played, won, lost, abandoned, share, fastest, average, run, deals, dealsWon, largestPot;
    Control notice;  // says that a damaged file was replaced, the first time only
    Control clear, close;

  private:
    TableAdditions& m_additions;
};

// The window "История раздач": the deals of the current game, newest first. It stays open
// beside the table while the game goes on (not modal).
inline constexpr Text kHistoryTitle = TRIMBA_TEXT("History", "История раздач");

class HistoryWindow final : public WindowModel {
  public:
    HistoryWindow() : WindowModel("History") { addControl("list", list); }
    Control list;       // the history's lines, one a line
    std::string title;  // the window's title in the game's language
    // Counts the changes of the list and the title: a view redraws them when this changed.
    int revision = 0;
};

// The additions' labels on the table as a model of their own, for the table window to bind.
class TableLabels final : public WindowModel {
  public:
    TableLabels() : WindowModel("TableLabels") {}
    void add(const std::string& name, Control& control) { addControl(name, control); }
};

class TableAdditions final : public TableObserver {
  public:
    // The statistics are kept in the file at `statisticsPath` ("": in memory only).
    TableAdditions(Game& game, Settings& settings, std::string statisticsPath);
    ~TableAdditions() override;

    // Runs one of our menu commands: sound, statistics, history, showPoints, chances,
    // autoContinue, skipSplash, lastWords. False when the name is not one of them.
    bool menu(const std::string& name);
    // The key of our commands (kSoundKey, the sound); false for any other key.
    bool key(const std::string& keyName);
    // Whether the setting behind a checkable command is on (false for any other name).
    bool checked(const std::string& name) const {
        const bool* setting = checkedSetting(name);
        return setting && *setting;
    }
    // The setting behind a checkable command where the settings keep it, for a view to read
    // at every step without looking the name up again; nullptr for any other name.
    const bool* checkedSetting(const std::string& name) const;

    const Settings& settings() const { return m_settings; }
    // A text in the game's language.
    std::string text(const Text& t) const;
    const Statistics& statistics() const { return m_statistics; }
    const DealHistory& history() const { return m_history; }
    StatisticsWindow& statisticsWindow() { return m_statisticsWindow; }
    HistoryWindow& historyWindow() { return m_historyWindow; }
    const HistoryWindow& historyWindow() const { return m_historyWindow; }
    // The statistics start afresh, and are stored so.
    void clearStatistics();
    // Says once that a damaged statistics file was replaced.
    bool statisticsNoticePending() const { return m_statisticsNotice; }

    // The labels on the table: points(0)..points(3), chance, lastWord(1)..lastWord(3).
    std::array<Control, kSeats> points;
    Control chance;
    std::array<Control, kSeats> lastWord;  // entry 0 unused: the user's word is his own
    // Brings the labels up to the table's state. The game does so after each of its steps;
    // a view calls it before it draws, for what a timer outside the steps changed.
    void refresh() { updateLabels(); }
    // The labels as a model of their own, every one of them.
    TableLabels& tableLabels() { return m_tableLabels; }
    // Every label, by its name; with `switchedOnOnly`, only those whose setting is on.
    std::vector<std::pair<std::string, const Control*>> labels(bool switchedOnOnly) const;

    // How the chance is computed: `work` somewhere (a worker thread in the desktop game),
    // then `done` with its result on the game's thread. By default both run at once.
    using ChanceRunner =
        std::function<void(std::function<double()> work, std::function<void(double)> done)>;
    void setChanceRunner(ChanceRunner runner) { m_chanceRunner = std::move(runner); }

    // TableObserver
    void gameBegins() override;
    void dealPrepared() override;
    void dealt(const std::array<bool, kSeats>& antePaid) override;
    void spoke(Seat seat, int word, std::string_view text, Money paid) override;
    void showdownOpened(const ShowdownOutcome& outcome) override;
    void potPaid(const ShowdownOutcome& outcome, Money pot, Money share) override;
    void gameOver(bool won, const std::string& elapsed) override;
    void programEnds() override;
    void languageChosen() override;
    void afterStep() override;
    bool soundOn() const override { return m_settings.values().sound; }
    bool showSplash() const override { return !m_settings.values().skipSplash; }
    int showdownCloseAfterMs() const override;

  private:
    void toggle(bool UserSettings::*setting);
    void saveStatistics();
    void gameAbandoned();
    void historyChanged();
    void updateLabels();
    void updateChance(bool userTurn);

    Game& m_game;
    Settings& m_settings;
    std::string m_statisticsPath;
    Statistics m_statistics;
    bool m_statisticsNotice = false;
    DealHistory m_history;
    StatisticsWindow m_statisticsWindow;
    HistoryWindow m_historyWindow;
    TableLabels m_tableLabels;

    bool m_gameInProgress = false;  // a deal of the game was dealt and the game is not over
    bool m_dealShown = false;       // the user's cards of this deal are face up
    bool m_showdown = false;        // the cards are opened, until the next deal begins
    std::vector<Seat> m_winners;
    std::array<std::string, kSeats> m_lastWords;

    ChanceRunner m_chanceRunner;
    std::string m_chanceKey;  // what the chance shown was computed for
    double m_chanceValue = -1;
    int m_chanceRequest = 0;  // counts the requests, so that a late answer is dropped
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

// "Шанс взять банк: 43,5 %", in the language of the additions' game (none: Russian).
std::string chanceText(double chance, const TableAdditions* additions = nullptr);

}  // namespace trimba
