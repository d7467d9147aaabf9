// SPDX-License-Identifier: GPL-3.0-or-later
#include "additions/table_additions.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "additions/chances.h"
#include "additions/points_text.h"
#include "base/money_format.h"
#include "base/timing.h"
#include "opponents/strategies.h"
#include "showdown/showdown_rules.h"
#include "table/game.h"

namespace trimba {

namespace {

// Follows the game through the observer calls and turns what happens into statistics, a deal
// history and labels on the table. The calls set a few flags and lists (deal shown, showdown,
// winners, last words); updateLabels then works out each label from these, the settings and the
// game's own state. Statistics change in memory as deals and games end, and saveStatistics writes
// them and refreshes their window. The history window is rewritten only while it is open. The
// chance is computed through a replaceable runner whose answer may come later.
constexpr Money kAnte = 10;

// Where the points of each seat stand: beside its cards, and clear of the middle of the
// table, where the showdown's message lies over it.
constexpr std::array<std::array<int, 2>, kSeats> kPointsPlace = {{
    {3000, 6600},  // left of the user's cards
    {840, 2700},   // above Трус's cards and his word
    {7890, 1320},  // right of Балбес's cards
    {7800, 2700},  // above Бывалый's cards and his word
}};
constexpr int kPointsWidth = 1000;
constexpr int kLabelHeight = 255;
// The word labels' places, where the last words stay.
constexpr std::array<std::array<int, 2>, kSeats> kWordPlace = {{
    {4455, 5640},
    {960, 3000},
    {4320, 2280},
    {7800, 3000},
}};

constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kWinnerColor = 0xFFFF00;  // the winning hand's points
constexpr std::uint32_t kQuietColor = 0xB8CCB8;   // a word said earlier in the lap
constexpr const char* kWinnerMark = "★ ";

// Starts hidden: updateLabels alone decides when a label of the table is seen.
Control tableLabel(int left, int top, int width) {
    Control c = placedControl(left, top, width, kLabelHeight);
    c.visible = false;
    c.color = kWhite;
    return c;
}

std::string line(const TableAdditions& a, const Text& title, const std::string& value) {
    return a.text(title) + value;
}

std::string count(long long n) {
    return std::to_string(n);
}

// "40 %" with one decimal where it has one: "37,5 %".
std::string percent(double share) {
    // Rounded to tenths of a percent before it is split, so that a carry reaches the whole part:
    // 0.375 gives 375 and "37,5 %", 0.9996 gives 1000 and "100 %".
    const double tenths = std::round(share * 1000.0);
    char text[32];
    const long long whole = static_cast<long long>(tenths) / 10;
    const long long tenth = static_cast<long long>(tenths) % 10;
    if (tenth == 0)
        std::snprintf(text, sizeof text, "%lld %%", whole);
    else
        std::snprintf(text, sizeof text, "%lld,%lld %%", whole, tenth);
    return text;
}

}  // namespace

std::string TableAdditions::text(const Text& t) const {
    return m_game.text(t);
}

std::string chanceText(double chance, const TableAdditions* additions) {
    const Text pattern = TRIMBA_TEXT("Additions", "Шанс взять банк: %1");
    // Without additions there is no game to ask for a language, so the pattern's source text is
    // used.
    return withArguments(additions ? additions->text(pattern) : pattern.source, {percent(chance)});
}

// ---- The statistics window ------------------------------------------------------------------

StatisticsWindow::StatisticsWindow(TableAdditions& additions)
    : WindowModel("Statistics"), m_additions(additions) {
    // Runs parallel to `names` below: both need the same order and length, or a label is
    // registered under another's name.
    Control* lines[] = {&played,  &won, &lost,  &abandoned, &share,      &fastest,
                        &average, &run, &deals, &dealsWon,  &largestPot, &notice};
    const char* names[] = {"played",  "won", "lost",  "abandoned", "share",      "fastest",
                           "average", "run", "deals", "dealsWon",  "largestPot", "notice"};
    // Rows are 300 apart. The last, the notice at i = 11, starts at 3540 and ends at 3795, just
    // above the buttons at 3960. The captions are left to update(), which the constructor of
    // TableAdditions calls once the statistics are loaded.
    for (std::size_t i = 0; i < std::size(lines); ++i) {
        *lines[i] = placedControl(240, 240 + static_cast<int>(i) * 300, 4800, 255);
        addControl(names[i], *lines[i]);
    }
    notice.visible = false;
    notice.color = 0xC00000;
    clear = placedControl(240, 3960, 2160, 375, TRIMBA_TEXT("Additions", "&Очистить..."));
    close = placedControl(2880, 3960, 2160, 375, TRIMBA_TEXT("Additions", "Закрыть"));
    addControl("clear", clear);
    addControl("close", close);
}

void StatisticsWindow::update() {
    const Statistics& s = m_additions.statistics();
    const int games = s.gamesPlayed();
    played.caption = line(m_additions, TRIMBA_TEXT("Additions", "Сыграно партий: "), count(games));
    won.caption = line(m_additions, TRIMBA_TEXT("Additions", "Выиграно: "), count(s.gamesWon));
    lost.caption = line(m_additions, TRIMBA_TEXT("Additions", "Проиграно: "), count(s.gamesLost));
    abandoned.caption =
        line(m_additions, TRIMBA_TEXT("Additions", "Брошено: "), count(s.gamesAbandoned));
    // Abandoned games count in the total and lower the share: 3 won, 1 lost and 4 abandoned give 3
    // / 8, "37,5 %". The test for games keeps the division from 0 / 0.
    share.caption = line(m_additions, TRIMBA_TEXT("Additions", "Доля выигранных: "),
                         games > 0 ? percent(static_cast<double>(s.gamesWon) / games) : "—");
    // Before the first win the stored time is -1, which is no time to show.
    fastest.caption = line(m_additions, TRIMBA_TEXT("Additions", "Самая быстрая победа: "),
                           s.gamesWon > 0 ? clockOfSeconds(s.fastestWonSeconds) : "—");
    // Whole seconds, the fraction dropped: 125 seconds over 2 wins show as 1:02. The test also
    // guards the integer division by zero.
    average.caption = line(m_additions, TRIMBA_TEXT("Additions", "Среднее время победы: "),
                           s.gamesWon > 0 ? clockOfSeconds(s.wonSeconds / s.gamesWon) : "—");
    run.caption = line(m_additions, TRIMBA_TEXT("Additions", "Побед подряд, больше всего: "),
                       count(s.longestRun));
    deals.caption =
        line(m_additions, TRIMBA_TEXT("Additions", "Сыграно раздач: "), count(s.dealsPlayed));
    dealsWon.caption =
        line(m_additions, TRIMBA_TEXT("Additions", "Выиграно раздач: "), count(s.dealsWon));
    largestPot.caption = line(m_additions, TRIMBA_TEXT("Additions", "Самый большой выигрыш: "),
                              s.largestPotWon > 0 ? formatMoney(s.largestPotWon) : "—");
    notice.caption = m_additions.text(
        TRIMBA_TEXT("Additions", "Файл статистики был повреждён: статистика начата заново."));
    notice.visible = m_additions.statisticsNoticePending();
}

bool StatisticsWindow::click(const std::string& control) {
    if (control == "close") {
        // Qualified because the button member `close` hides the base class's method of that name.
        WindowModel::close();
        return true;
    }
    if (control == "clear") {
        m_additions.clearStatistics();
        update();
        return true;
    }
    return false;
}

// ---- The additions --------------------------------------------------------------------------

TableAdditions::TableAdditions(Game& game, Settings& settings, std::string statisticsPath)
    : m_game(game),
      m_settings(settings),
      m_statisticsPath(std::move(statisticsPath)),
      m_statisticsWindow(*this) {
    // All seats get a place, but lastWord[0] is not registered below and updateLabels never shows
    // it.
    for (Seat s = 0; s < kSeats; ++s) {
        points[s] = tableLabel(kPointsPlace[s][0], kPointsPlace[s][1], kPointsWidth);
        lastWord[s] = tableLabel(kWordPlace[s][0], kWordPlace[s][1], 3000);
        lastWord[s].color = kQuietColor;
    }
    chance = tableLabel(4320, 5370, 3400);
    for (Seat s = 0; s < kSeats; ++s)
        m_tableLabels.add("points(" + std::to_string(s) + ")", points[s]);
    m_tableLabels.add("chance", chance);
    for (Seat s = 1; s < kSeats; ++s)
        m_tableLabels.add("lastWord(" + std::to_string(s) + ")", lastWord[s]);
    // With an empty path nothing is read or written, and the statistics start from their defaults.
    if (!m_statisticsPath.empty()) {
        const StatisticsFile file(m_statisticsPath);
        if (file.load(m_statistics) == StatisticsFile::Read::Damaged) {
            // Started afresh: stored at once, so that the next start finds a whole file.
            m_statisticsNotice = true;
            file.save(m_statistics);
        }
    }
    // The window was built before the file was read, so its lines are filled here.
    m_statisticsWindow.update();
    // The default runner calls `done` before it returns, so updateChance has its value by the time
    // it looks at m_chanceValue.
    m_chanceRunner = [](const std::function<double()>& work,
                        const std::function<void(double)>& done) { done(work()); };
}

TableAdditions::~TableAdditions() {
    *m_alive = false;
}

// Takes a pointer to the member, so that one method serves all switches. The labels are refreshed
// at once, as the switch may show or hide some of them.
void TableAdditions::toggle(bool UserSettings::*setting) {
    m_settings.change([setting](UserSettings& s) { s.*setting = !(s.*setting); });
    updateLabels();
}

bool TableAdditions::menu(const std::string& name) {
    // The same six names stand in checkedSetting: a new switch needs an entry in both, or it can
    // be toggled but not shown as checked.
    static const std::pair<const char*, bool UserSettings::*> switches[] = {
        {"sound", &UserSettings::sound},           {"showPoints", &UserSettings::showPoints},
        {"chances", &UserSettings::chances},       {"autoContinue", &UserSettings::autoContinue},
        {"skipSplash", &UserSettings::skipSplash}, {"lastWords", &UserSettings::lastWords},
    };
    for (const auto& [command, setting] : switches) {
        if (name == command) {
            toggle(setting);
            return true;
        }
    }
    if (name == "statistics") {
        // A window of its own, opened when the game is free, like the records.
        m_game.command([this] {
            // Filled when the command runs, not when it was chosen, since the statistics may
            // change in between.
            m_statisticsWindow.update();
            m_game.showModal(m_statisticsWindow);
            // Lowered only after showModal: an update while the window is open, such as the one
            // after "clear", reads the flag again and would otherwise hide the notice.
            m_statisticsNotice = false;  // said once
            m_statisticsWindow.update();
        });
        return true;
    }
    if (name == "history") {
        if (m_historyWindow.isOpen()) {
            m_historyWindow.close();
        } else {
            // Must come before historyChanged, which does nothing for a closed window. What
            // happened while it was closed is written now.
            m_historyWindow.show();
            historyChanged();
        }
        return true;
    }
    return false;
}

bool TableAdditions::key(const std::string& keyName) {
    if (keyName == kSoundKey) return menu("sound");
    return false;
}

// Returns the address inside the settings, not a copy, so that a view holding it sees later
// changes. "statistics" and "history" have no on/off state and give nullptr.
const bool* TableAdditions::checkedSetting(const std::string& name) const {
    const UserSettings& s = m_settings.values();
    if (name == "sound") return &s.sound;
    if (name == "showPoints") return &s.showPoints;
    if (name == "chances") return &s.chances;
    if (name == "autoContinue") return &s.autoContinue;
    if (name == "skipSplash") return &s.skipSplash;
    if (name == "lastWords") return &s.lastWords;
    return nullptr;
}

void TableAdditions::clearStatistics() {
    const MsgAnswer answer = m_game.messageBox(
        TRIMBA_TEXT("Additions", "Очистить статистику всех партий?"),
        TRIMBA_TEXT("Additions", "Статистика"), MsgButtons::YesNo, MsgIcon::Question);
    // Any answer but Yes leaves the statistics as they are. A game in progress stays in progress
    // after a clearing and is counted in the new statistics when it ends.
    if (answer != MsgAnswer::Yes) return;
    m_statistics = {};
    saveStatistics();
}

void TableAdditions::saveStatistics() {
    // Without a path only the window follows.
    if (!m_statisticsPath.empty()) StatisticsFile(m_statisticsPath).save(m_statistics);
    m_statisticsWindow.update();
}

// The pointers lead to this object's own labels and must not outlive it. The choice goes by the
// settings alone: a listed label may still be invisible at the moment.
std::vector<std::pair<std::string, const Control*>> TableAdditions::labels(
    bool switchedOnOnly) const {
    const UserSettings& s = m_settings.values();
    std::vector<std::pair<std::string, const Control*>> out;
    if (!switchedOnOnly || s.showPoints)
        for (Seat seat = 0; seat < kSeats; ++seat)
            out.emplace_back("points(" + std::to_string(seat) + ")", &points[seat]);
    if (!switchedOnOnly || s.chances) out.emplace_back("chance", &chance);
    if (!switchedOnOnly || s.lastWords)
        for (Seat seat = 1; seat < kSeats; ++seat)
            out.emplace_back("lastWord(" + std::to_string(seat) + ")", &lastWord[seat]);
    return out;
}

// Gives 0 while the setting is off, which stands for no closing by itself.
int TableAdditions::showdownCloseAfterMs() const {
    return m_settings.values().autoContinue ? timing::kShowdownAutoClose : 0;
}

// ---- Following the game ---------------------------------------------------------------------

void TableAdditions::gameAbandoned() {
    // Counts a game once at most: the flag is raised by dealt() and lowered here and in
    // gameOver(), so a game without a deal, or one already over, adds nothing.
    if (!m_gameInProgress) return;
    m_gameInProgress = false;
    m_statistics.gameAbandoned();
    saveStatistics();
}

void TableAdditions::gameBegins() {
    // A game still running when a new one begins is counted as abandoned first. The flag for the
    // new game waits for its first deal.
    gameAbandoned();
    m_history.clear();
    historyChanged();
}

// Takes the previous deal off the table: with both flags down no points and no chance are shown,
// and without words no last word.
void TableAdditions::dealPrepared() {
    m_dealShown = false;
    m_showdown = false;
    m_winners.clear();
    m_lastWords = {};
    updateLabels();
}

void TableAdditions::dealt(const std::array<bool, kSeats>& antePaid) {
    m_gameInProgress = true;
    m_dealShown = true;
    m_showdown = false;
    m_lastWords = {};
    // A hand's cards are in entries 1 to 3. The labels are not touched here; they follow in
    // afterStep().
    const auto& cards = m_game.handCards[0];
    m_history.dealt({cards[1], cards[2], cards[3]}, m_game.score[0], antePaid, kAnte);
    historyChanged();
}

void TableAdditions::spoke(Seat seat, int word, std::string_view text, Money paid) {
    (void)word;
    m_history.spoke(seat, text, paid);
    historyChanged();
    // The user's own words go into the history only. The text is copied, because the view may not
    // outlive the call.
    if (seat > 0) m_lastWords[seat] = text;
}

void TableAdditions::showdownOpened(const ShowdownOutcome& outcome) {
    // Flag and winners must be set before updateLabels, which uses them to open the other seats'
    // points and to mark the winning hands.
    m_showdown = true;
    m_winners = outcome.winners;
    std::array<std::array<CardCode, 3>, kSeats> cards;
    for (Seat s = 0; s < kSeats; ++s)
        cards[s] = {m_game.handCards[s][1], m_game.handCards[s][2], m_game.handCards[s][3]};
    m_history.opened(cards, m_game.bank, m_game.score);
    historyChanged();
    updateLabels();
}

void TableAdditions::potPaid(const ShowdownOutcome& outcome, Money pot, Money share) {
    (void)pot;
    bool userWon = false;
    for (Seat w : outcome.winners) {
        // `share` is what each winner receives, not the sum of all.
        m_history.received(w, share);
        userWon = userWon || w == 0;
    }
    historyChanged();
    // A shared pot counts as a won deal, with the user's share as the amount. This stays in memory
    // until the next saveStatistics(), such as at the game's end.
    m_statistics.dealPlayed(userWon, userWon ? share : 0);
}

void TableAdditions::gameOver(bool won, const std::string& elapsed) {
    // Lowered first, so that the next gameBegins() or programEnds() does not count the finished
    // game as abandoned too.
    m_gameInProgress = false;
    if (won)
        m_statistics.gameWon(std::max(0, secondsOfClock(elapsed)));
    else
        m_statistics.gameLost();
    saveStatistics();
}

void TableAdditions::programEnds() {
    gameAbandoned();
}

void TableAdditions::languageChosen() {
    historyChanged();  // an open history is rewritten at once
}

// Catches what the other calls leave to it, such as the user's points after dealt() and a word
// kept by spoke().
void TableAdditions::afterStep() {
    updateLabels();
}

void TableAdditions::historyChanged() {
    if (!m_historyWindow.isOpen()) return;
    std::string text;
    for (const std::string& l : m_history.lines(&m_game)) {
        // The newline goes between lines, so the text has none at its end.
        if (!text.empty()) text += '\n';
        text += l;
    }
    std::string title = m_game.text(kHistoryTitle);
    // The revision grows only on a real change, so that a view is not made to redraw for nothing.
    // The title is compared too, as a new language may change it while the list stays empty.
    if (text != m_historyWindow.list.caption || title != m_historyWindow.title) {
        m_historyWindow.list.caption = std::move(text);
        m_historyWindow.title = std::move(title);
        ++m_historyWindow.revision;
    }
}

void TableAdditions::updateLabels() {
    const UserSettings& s = m_settings.values();
    const Game& g = m_game;
    for (Seat seat = 0; seat < kSeats; ++seat) {
        Control& label = points[seat];
        // The user's points show as soon as his cards do. Those of the others wait for the
        // showdown, since they would give away hidden hands.
        const bool shown = seat == 0 ? m_dealShown : m_showdown;
        // A negative score marks a seat without points to show; the same test leaves it out of the
        // opponents in updateChance.
        label.visible = s.showPoints && shown && g.score[seat] >= 0;
        // A hidden label keeps its old caption, which is rewritten before it is shown again.
        if (!label.visible) continue;
        const bool winner =
            m_showdown && std::find(m_winners.begin(), m_winners.end(), seat) != m_winners.end();
        label.caption = (winner ? kWinnerMark : "") + pointsText(g.score[seat], g);
        label.color = winner ? kWinnerColor : kWhite;
    }
    for (Seat seat = 1; seat < kSeats; ++seat) {
        Control& label = lastWord[seat];
        // The kept word lies where the game's own word label stands, so it gives way while that
        // one is visible.
        label.visible =
            s.lastWords && !m_lastWords[seat].empty() && !m_game.wordLabel(seat).visible;
        if (label.visible)
            label.caption =
                g.text(Game::wordLabelCaption(seat)) + g.text(wordTextOf(m_lastWords[seat]));
    }
    // The turn is read from the game's controls: one enabled button or the visible frame is
    // enough. After the showdown, or with a negative score, there is no chance to show.
    const bool userTurn = m_dealShown && !m_showdown && g.score[0] >= 0 &&
                          (g.Command1.enabled || g.Command2.enabled || g.Command3.enabled ||
                           g.Command10.enabled || g.Frame1.visible);
    updateChance(s.chances && userTurn);
}

void TableAdditions::updateChance(bool userTurn) {
    chance.visible = userTurn;
    // While the label is hidden nothing is computed, so a switched-off setting costs no work.
    if (!userTurn) return;
    const Game& g = m_game;
    const std::array<CardCode, 3> cards = {g.handCards[0][1], g.handCards[0][2], g.handCards[0][3]};
    int opponents = 0;
    for (Seat s = 1; s < kSeats; ++s)
        opponents += g.score[s] >= 0;
    // Names everything the result depends on: the cards pq, p0, ck against two opponents give
    // "pqp0ck2". While it stays the same, the calls after each step reuse the value. When an
    // opponent drops out, the number changes and the chance is computed anew.
    const std::string key = cards[0] + cards[1] + cards[2] + std::to_string(opponents);
    if (key != m_chanceKey) {
        m_chanceKey = key;
        // Below zero means that the answer is still to come; the test at the end of this method
        // relies on it.
        m_chanceValue = -1;
        // Each request gets its own number: if number 6 starts before 5 has answered, the answer
        // to 5 no longer matches and is dropped.
        const int request = ++m_chanceRequest;
        std::weak_ptr<bool> alive = m_alive;
        // The work gets copies of the cards and the count, so it can run on another thread while
        // the game moves on.
        m_chanceRunner([cards, opponents] { return userChance(cards, opponents); },
                       [this, alive, request](double value) {
                           // The weak pointer must be tested first: if the additions are gone,
                           // reading m_chanceRequest through `this` would touch a destroyed
                           // object.
                           if (alive.expired() || request != m_chanceRequest) return;
                           m_chanceValue = value;
                           chance.caption = chanceText(value, this);
                       });
    }
    // Reached with a value when the runner answered at once or the key is unchanged; the caption
    // with the result then stays.
    if (m_chanceValue < 0)
        chance.caption = text(TRIMBA_TEXT("Additions", "Шанс взять банк: считается…"));
}

}  // namespace trimba
