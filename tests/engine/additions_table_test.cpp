// SPDX-License-Identifier: GPL-3.0-or-later
// The additions at a table: the statistics kept by won, lost and abandoned games, the deal
// history, the points, the chance and the last words on the table, and the switches that
// reach the game (sound, splash, the showdown's message closing by itself).

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "additions/chances.h"
#include "additions/points_text.h"
#include "additions/table_additions.h"
#include "base/money_format.h"
#include "support/test_table.h"

namespace trimba {
namespace {

using testing::TestTable;

// Several kinds of message box pass through the platform, so the tests pick out the showdown's box
// by comparing its title with this text.
constexpr const char* kShowdownTitle = "Вскрытие показало, что ...";

// A table with the additions following it, their statistics in the table's folder.
struct Table {
    // The start values go into the settings before the additions are built, so the additions find
    // them in place from their construction on. Only then does the game get its observer.
    explicit Table(UserSettings start = {}) {
        settings.change([&start](UserSettings& s) { s = start; });
        additions = std::make_unique<TableAdditions>(t.game(), settings, statisticsPath());
        g.setObserver(additions.get());
    }
    // The game must let go of its observer here: the members are destroyed after this body in
    // reverse order, additions first, while the game in t lives on until last.
    ~Table() { g.setObserver(nullptr); }

    std::string statisticsPath() { return t.dir().file("statistics.txt"); }
    // Reads the file into a new object, so a test sees what was really written and not what the
    // additions hold in memory. With no file yet the result equals a default Statistics.
    Statistics stored() {
        Statistics s;
        StatisticsFile(statisticsPath()).load(s);
        return s;
    }
    // Starts and runs until the first deal is dealt.
    void startDealt() {
        t.start();
        // An ASSERT in a helper leaves only the helper, so the calling test runs on after a
        // failure here; the same holds for the two helpers below.
        ASSERT_TRUE(t.runUntilDealt());
    }
    // The next deal preparation runs with this money: the end-of-game check follows, and
    // the next deal (of this game or, after a Yes, of a new one) is dealt.
    void nextDealWith(Money user, Money opponents) {
        // The answers to the end-of-game boxes must be queued before the call, because those boxes
        // come up inside the runs below. The tests use 500 against 0 for a win, 5 against 500 for
        // a loss (the ante is 10), and 500 for everyone to let the game go on.
        g.denmy = user;
        g.denc1 = g.denc2 = g.denc3 = opponents;
        g.scheduler().request(g.Timer4);
        ASSERT_TRUE(t.runUntil([this] { return !g.scheduler().enabled(g.Timer5); }));
        ASSERT_TRUE(t.runUntilDealt());
    }
    // Every opponent leaves the deal: the user alone opens, for free, and takes the pot.
    void userTakesThePot() {
        // The scores become -1, -2 and -3: below any real hand and all different, so the seats
        // that left can neither win nor tie.
        for (Seat s = 1; s < kSeats; ++s)
            g.score[s] = -s;
        // The count of seats still in the deal has to be set along with the scores, since the two
        // are kept apart.
        g.kolvo = 1;
        ASSERT_TRUE(t.runUntilUserTurn());
        g.click("Command1");
        // The wait ends at the first recorded box, so the list of boxes must be empty when this
        // helper is called.
        ASSERT_TRUE(t.runUntil([this] { return !t.platform().boxes.empty(); }, 5000));
    }

    // The order of the members matters: g is bound to the game inside t, so t comes first, and
    // additions comes last so that it is destroyed before the settings and the game it was built
    // on.
    TestTable t{5};
    Game& g = t.game();
    Settings settings;
    std::unique_ptr<TableAdditions> additions;
};

// Switches on the three kinds of label only; sound, splash and the closing of the showdown's
// message keep their defaults.
UserSettings allOn() {
    UserSettings s;
    s.showPoints = s.chances = s.lastWords = true;
    return s;
}

TEST(AdditionsStatistics, WonLostAndAbandonedGamesAreCountedAndStoredAtOnce) {
    Table d;
    auto& platform = d.t.platform();
    d.startDealt();
    d.userTakesThePot();  // the first deal: the user takes the antes
    EXPECT_EQ(d.additions->statistics().dealsWon, 1);
    EXPECT_EQ(d.stored(), Statistics{}) << "nothing is stored before a game ends";

    // Won: the result, the name entry, then Yes to a new game.
    platform.answers = {MsgAnswer::Ok, MsgAnswer::Yes};
    ASSERT_TRUE(d.t.runUntilDealt());
    // The clock is copied before the win, because nextDealWith runs on into the new game. The time
    // stored for the win must be this one.
    const std::string tnow = d.g.tnow;
    d.nextDealWith(500, 0);
    Statistics s = d.stored();
    EXPECT_EQ(s.gamesWon, 1);
    EXPECT_EQ(s.fastestWonSeconds, secondsOfClock(tnow));
    EXPECT_EQ(s.longestRun, 1);
    // Two deals were dealt in this game, but the second was cut short by the win; only a deal that
    // reached its end counts.
    EXPECT_EQ(s.dealsPlayed, 1);
    EXPECT_EQ(s.dealsWon, 1);
    // Four antes of 10 make 40, and the user opened for free, so nothing was added to the pot.
    EXPECT_EQ(s.largestPotWon, 40);

    // Lost, then Yes to a new game.
    platform.answers = {MsgAnswer::Ok, MsgAnswer::Yes};
    // With 5 the user can't pay the ante of 10, which loses the game. The loss ends the current
    // run but leaves the longest one at 1.
    d.nextDealWith(5, 500);
    s = d.stored();
    EXPECT_EQ(s.gamesLost, 1);
    EXPECT_EQ(s.currentRun, 0);
    EXPECT_EQ(s.longestRun, 1);

    // Abandoned: a new game asked for in mid-game, then the program ended in mid-game.
    platform.answers = {MsgAnswer::Yes};
    d.g.menu("start");
    ASSERT_TRUE(d.t.runUntilDealt());
    EXPECT_EQ(d.stored().gamesAbandoned, 1);
    d.g.menu("ext");
    s = d.stored();
    EXPECT_EQ(s.gamesAbandoned, 2);
    // One game won, one lost and two abandoned make 4, which also gives the share of 1 in 4, or 25
    // %, in the window below.
    EXPECT_EQ(s.gamesPlayed(), 4);
    EXPECT_EQ(s, d.additions->statistics());

    // The statistics window shows them; a new table reads them back.
    StatisticsWindow& w = d.additions->statisticsWindow();
    EXPECT_EQ(w.played.caption, "Сыграно партий: 4");
    EXPECT_EQ(w.share.caption, "Доля выигранных: 25 %");
    EXPECT_EQ(w.largestPot.caption, "Самый большой выигрыш: 40 $");
    EXPECT_FALSE(w.notice.visible);
}

TEST(AdditionsStatistics, ADamagedFileStartsAfreshAndSaysSoOnce) {
    testing::TempDir dir;
    const std::string path = dir.file("statistics.txt");
    // The heading is right and only the number is bad: one unreadable value is enough for the
    // whole file to be refused.
    dir.write("statistics.txt", "trimba statistics 1\ngamesWon=many\n");
    TestTable t;
    Settings settings;
    {
        TableAdditions a(t.game(), settings, path);
        EXPECT_TRUE(a.statisticsNoticePending());
        EXPECT_EQ(a.statistics(), Statistics{});
        Statistics s;
        EXPECT_EQ(StatisticsFile(path).load(s), StatisticsFile::Read::Loaded)
            << "a whole file replaces the damaged one at once";
        t.game().setObserver(&a);
        bool shown = false;
        t.platform().onModal = [&](WindowModel& w) {
            // The check of the name comes before the cast below, and on a failure it leaves the
            // lambda, so no other window is ever cast to StatisticsWindow.
            ASSERT_EQ(w.name(), "Statistics");
            shown = static_cast<StatisticsWindow&>(w).notice.visible;
        };
        a.menu("statistics");
        EXPECT_TRUE(shown);
        EXPECT_FALSE(a.statisticsNoticePending());
        a.menu("statistics");
        // The flag is still true from the first opening, so false here also proves that the window
        // was opened a second time.
        EXPECT_FALSE(shown) << "said once";
        // The observer is taken away before the additions go out of scope, as the game outlives
        // them.
        t.game().setObserver(nullptr);
    }
    TableAdditions again(t.game(), settings, path);
    EXPECT_FALSE(again.statisticsNoticePending());
}

TEST(AdditionsStatistics, ClearingAsksFirst) {
    Table d;
    d.startDealt();
    d.t.platform().answers = {MsgAnswer::Ok, MsgAnswer::Yes};
    d.nextDealWith(500, 0);
    ASSERT_EQ(d.stored().gamesWon, 1);
    StatisticsWindow& w = d.additions->statisticsWindow();
    // The order is needed: No must leave the won game in place, so that the Yes after it still has
    // something to clear.
    for (MsgAnswer answer : {MsgAnswer::No, MsgAnswer::Yes}) {
        d.t.platform().answers = {answer};
        // Emptied in each round, so that the count of one box below covers this click alone.
        d.t.platform().boxes.clear();
        EXPECT_TRUE(w.click("clear"));
        ASSERT_EQ(d.t.platform().boxes.size(), 1u);
        EXPECT_EQ(d.t.platform().boxes[0].buttons, MsgButtons::YesNo);
        EXPECT_EQ(d.stored().gamesWon, answer == MsgAnswer::Yes ? 0 : 1);
        EXPECT_EQ(w.won.caption, answer == MsgAnswer::Yes ? "Выиграно: 0" : "Выиграно: 1");
    }
}

// The codes of a seat's cards in this deal.
std::array<CardCode, 3> cardsOf(const Game& g, Seat s) {
    // The game numbers a seat's cards from 1, while the arrays in a deal's record start at 0.
    return {g.handCards[s][1], g.handCards[s][2], g.handCards[s][3]};
}

TEST(AdditionsHistory, NewestFirstAndNoOpponentCardBeforeTheShowdown) {
    Table d;
    // The cards go out three to a seat in seat order: clubs for the user, hearts for seat 3. Each
    // seat gets ace, king and ten of one suit, 11 + 10 + 10 = 31, so the points expected below are
    // known beforehand.
    d.g.forceNextDeal({"ka", "kk", "k0", "ba", "bk", "b0", "pa", "pk", "p0", "ca", "ck", "c0"});
    d.startDealt();
    d.additions->menu("history");
    const HistoryWindow& w = d.additions->historyWindow();
    ASSERT_TRUE(w.isOpen());
    ASSERT_TRUE(d.t.runUntilUserTurn());
    // The records are kept oldest first, so index 0 is still the first deal after a second one is
    // added; only the window's text puts the newest on top.
    const DealRecord& first = d.additions->history().deals().at(0);
    EXPECT_EQ(first.cards[0], (std::array<CardCode, 3>{"ka", "kk", "k0"}));
    for (Seat s = 1; s < kSeats; ++s) {
        EXPECT_EQ(first.cards[s], (std::array<CardCode, 3>{})) << "seat " << s;
        // Until the showdown an opponent's record holds empty card codes and -1 for the points, so
        // the text has nothing to give away.
        EXPECT_EQ(first.points[s], -1);
        for (const CardCode& code : cardsOf(d.g, s))
            EXPECT_EQ(w.list.caption.find(cardName(code)), std::string::npos) << code;
    }
    EXPECT_NE(w.list.caption.find("Вы: Т♣ К♣ 10♣, 31 очко"), std::string::npos) << w.list.caption;

    // The user calls; the deal runs to its showdown.
    d.g.click("Command3");
    // The limit of 50 turns keeps a deal that never ends from hanging the test. The wait's result
    // is not looked at here, because the check after the loop fails if no new deal comes.
    for (int turns = 0; turns < 50 && d.t.platform().boxes.empty(); ++turns) {
        d.t.runUntil([&] {
            return !d.t.platform().boxes.empty() || (d.g.Command3.enabled && d.g.Command3.visible);
        });
        // The wait may have ended with a box and not with the user's turn, hence the second look.
        // The user calls while more than two are in the deal and opens once two or fewer are left.
        if (d.t.platform().boxes.empty()) d.g.click(d.g.kolvo <= 2 ? "Command1" : "Command3");
    }
    ASSERT_TRUE(d.t.runUntilDealt());
    ASSERT_EQ(d.additions->history().deals().size(), 2u);
    const DealRecord& opened = d.additions->history().deals()[0];
    EXPECT_TRUE(opened.opened);
    EXPECT_EQ(opened.cards[3], (std::array<CardCode, 3>{"ca", "ck", "c0"}));
    EXPECT_EQ(opened.points[3], 31);
    // Antes first, in seat order, then the user's call, then the others' words in turn.
    ASSERT_GE(opened.events.size(), 5u);
    // Four antes and the user's call are the five events that the size check above makes sure of
    // before they are read by index.
    for (Seat s = 0; s < kSeats; ++s)
        EXPECT_EQ(opened.events[s].text, "анте");
    EXPECT_EQ(opened.events[4].seat, 0);
    EXPECT_EQ(opened.events[4].text, "поддерживаю.");
    EXPECT_EQ(opened.events.back().text, "выигрыш");

    // This is a reference to the live caption, so it changes with the language; that is why the
    // Russian text is copied before the switch below.
    const std::string& text = w.list.caption;
    EXPECT_EQ(text.rfind("Раздача 2", 0), 0u) << "the newest deal first";
    EXPECT_LT(text.find("Раздача 2"), text.find("Раздача 1"));
    EXPECT_NE(text.find("Бывалый: Т♥ К♥ 10♥, 31 очко"), std::string::npos);
    EXPECT_NE(text.find("\n  Трус: анте — 10 $\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\n  Вы: поддерживаю. — "), std::string::npos) << text;
    EXPECT_NE(text.find("\n  Банк "), std::string::npos) << text;
    EXPECT_EQ(w.title, "История раздач");

    // Another language rewrites the open history at once, every line of it; back in Russian
    // it reads as it did, byte for byte.
    const std::string russian = text;
    d.g.menu("langEn");
    const std::string english = w.list.caption;
    EXPECT_EQ(w.title, "Deal history");
    EXPECT_EQ(english.rfind("Deal 2\nYou: ", 0), 0u) << english;
    EXPECT_NE(english.find("\nDeal 1\nYou: A♣ K♣ 10♣, 31 points\n"), std::string::npos) << english;
    EXPECT_NE(english.find("\nOld Hand: A♥ K♥ 10♥, 31 points\n"), std::string::npos) << english;
    EXPECT_NE(english.find("\n  Coward: ante — 10 $\n"), std::string::npos) << english;
    EXPECT_NE(english.find("\n  You: I call. — "), std::string::npos) << english;
    EXPECT_NE(english.find(": won — "), std::string::npos) << english;
    // The result reads as the English of the showdown's message.
    const auto box = std::find_if(d.t.platform().boxes.begin(), d.t.platform().boxes.end(),
                                  [](const auto& b) { return b.title == kShowdownTitle; });
    ASSERT_NE(box, d.t.platform().boxes.end());
    // The box was shown in Russian, so its text is looked up in the table of translations; the
    // search above finds the first showdown box, which belongs to the first deal.
    const char* result = englishText(TRIMBA_TEXT("Showdown", box->text.c_str()));
    ASSERT_NE(result, nullptr) << box->text;
    EXPECT_NE(english.find("\n  Pot " + formatMoney(opened.pot) + ". " + result + "\n"),
              std::string::npos)
        << english;
    // Parts of words are listed too, such as the common stem of the word for points, so a single
    // untranslated ending would be found.
    for (const char* russianWord : {"Раздача", "Вы", "Трус", "Балбес", "Бывалый", "анте", "Банк",
                                    "очк", "выигрыш", "Т♣", "К♥", "поддерживаю", "Джокер"})
        EXPECT_EQ(english.find(russianWord), std::string::npos) << russianWord << "\n" << english;
    d.g.menu("langRu");
    EXPECT_EQ(w.list.caption, russian);
    EXPECT_EQ(w.title, "История раздач");

    // A new game begins with an empty history.
    d.t.platform().answers = {MsgAnswer::Yes};
    d.g.menu("start");
    ASSERT_TRUE(d.t.runUntilDealt());
    EXPECT_EQ(d.additions->history().deals().size(), 1u);
    EXPECT_EQ(d.additions->history().deals()[0].number, 1);
}

TEST(AdditionsLabels, PointsShowTheUsersHandThenEverySeatAtTheShowdown) {
    for (bool on : {true, false}) {
        SCOPED_TRACE(on ? "shown" : "switched off");
        UserSettings settings;
        settings.showPoints = on;
        Table d(settings);
        // The user gets the Joker with two aces, worth 33, and seat 1 a ten, a jack and a queen of
        // three suits, worth 10. The winner and both captions follow from that.
        d.g.forceNextDeal({"hh", "ka", "ba", "k0", "bj", "pq", "b0", "pj", "kq", "kj", "kk", "bq"});
        d.startDealt();
        auto& points = d.additions->points;
        EXPECT_EQ(points[0].visible, on);
        if (on) {
            EXPECT_EQ(points[0].caption, "33 очка");
        }
        for (Seat s = 1; s < kSeats; ++s)
            EXPECT_FALSE(points[s].visible);

        std::array<bool, kSeats> shown{};
        std::array<std::string, kSeats> captions;
        std::array<std::uint32_t, kSeats> colors{};
        // The labels are copied while the box is up, because the next deal hides the opponents'
        // points again before the test could look.
        d.t.platform().onMessageBox = [&](const MessageBoxRequest& box) {
            if (box.title != kShowdownTitle) return;
            for (Seat s = 0; s < kSeats; ++s) {
                shown[s] = points[s].visible;
                captions[s] = points[s].caption;
                colors[s] = points[s].color;
            }
        };
        // Трус alone stays in the deal with the user.
        d.g.score[2] = -2;
        // Seats 2 and 3 leave with different negative scores and the count drops to 2, the user
        // and seat 1, so only these two may show points.
        d.g.score[3] = -3;
        d.g.kolvo = 2;
        ASSERT_TRUE(d.t.runUntilUserTurn());
        d.g.click("Command1");
        ASSERT_TRUE(d.t.runUntilDealt());
        EXPECT_EQ(shown, (std::array<bool, kSeats>{on, on, false, false}));
        if (on) {
            EXPECT_EQ(captions[0], "★ 33 очка") << "the winning hand marked";
            EXPECT_EQ(captions[1], "10 очков");
            EXPECT_NE(colors[0], colors[1]);
        }
        for (Seat s = 1; s < kSeats; ++s)
            EXPECT_FALSE(points[s].visible) << "gone with the next deal";
    }
}

TEST(AdditionsLabels, TheChanceShowsInTheUsersTurnOnly) {
    Table d(allOn());
    int computed = 0;
    std::function<void(double)> pending;
    std::function<double()> work;
    // This runner only keeps the work and the callback, so the test can see the waiting text first
    // and then deliver the result by hand.
    d.additions->setChanceRunner([&](std::function<double()> w, std::function<void(double)> done) {
        ++computed;
        work = std::move(w);
        pending = std::move(done);
    });
    d.g.forceNextDeal({"hh", "ka", "kk", "k0", "bj", "pq", "b0", "pj", "kq", "p0", "cj", "bq"});
    d.startDealt();
    EXPECT_FALSE(d.additions->chance.visible) << "not yet the user's turn";
    ASSERT_TRUE(d.t.runUntilUserTurn());
    d.g.afterStep();
    EXPECT_TRUE(d.additions->chance.visible);
    EXPECT_EQ(d.additions->chance.caption, "Шанс взять банк: считается…");
    // Calling an empty std::function would throw, so the test stops here if no work was handed
    // over.
    ASSERT_TRUE(pending);
    const double value = work();
    // The Joker with ace and king of clubs is worth 32 and loses only to the three other aces, one
    // of the 816 hands an opponent may hold. Three opponents make 3 of 816, which leaves 813 /
    // 816, about 0.9963; the tolerance is there because the value comes from a sample.
    EXPECT_NEAR(value, 813.0 / 816, 0.005);
    pending(value);
    EXPECT_EQ(d.additions->chance.caption, chanceText(value));
    EXPECT_EQ(chanceText(value), "Шанс взять банк: 99,6 %");
    // A further step in the same turn with the same cards must not start the work again.
    d.g.afterStep();
    EXPECT_EQ(computed, 1) << "computed once for the hand";

    d.g.click("Command3");
    EXPECT_FALSE(d.additions->chance.visible) << "the turn has passed";
    // The menu item flips the setting, which allOn had switched on, so the next turn of the user
    // must pass without the label.
    d.additions->menu("chances");
    ASSERT_TRUE(d.t.runUntilUserTurn());
    EXPECT_FALSE(d.additions->chance.visible) << "switched off";
}

TEST(AdditionsLabels, AnOpponentsLastWordStaysQuieterUntilItSpeaksAgain) {
    Table d(allOn());
    d.startDealt();
    ASSERT_TRUE(d.t.runUntilUserTurn());
    d.g.click("Command3");
    // Трус speaks: his word label shows the word, the last word stays hidden meanwhile.
    const std::string base = Game::wordLabelCaption(1).source;
    // The label may be visible with its plain caption before anything is said, so both conditions
    // are needed to know that a word was spoken.
    ASSERT_TRUE(d.t.runUntil([&] { return d.g.l_w1.visible && d.g.l_w1.caption != base; }));
    EXPECT_FALSE(d.additions->lastWord[1].visible);
    // Copied now, because the game's own label is hidden and may be rewritten by the time the two
    // are compared.
    const std::string said = d.g.l_w1.caption;
    ASSERT_TRUE(d.t.runUntil([&] { return !d.g.l_w1.visible; }));
    d.additions->refresh();  // as a view does before it draws
    EXPECT_TRUE(d.additions->lastWord[1].visible);
    EXPECT_EQ(d.additions->lastWord[1].caption, said);
    EXPECT_NE(d.additions->lastWord[1].color, d.g.l_w1.color);
    d.additions->menu("lastWords");
    EXPECT_FALSE(d.additions->lastWord[1].visible) << "switched off";
    // No new word is spoken between the two switches, so the last one must have been kept while
    // its label was hidden.
    d.additions->menu("lastWords");
    EXPECT_TRUE(d.additions->lastWord[1].visible);
    // The next deal clears them.
    d.nextDealWith(500, 500);
    for (Seat s = 1; s < kSeats; ++s)
        EXPECT_FALSE(d.additions->lastWord[s].visible);
}

TEST(AdditionsSwitches, SoundSplashAndTheShowdownMessageFollowTheirSettings) {
    for (bool on : {false, true}) {
        SCOPED_TRACE(on ? "switched on" : "as the game is");
        UserSettings s;
        // Sound runs against the other two: the round called "switched on" is the silent one,
        // without splash and with the message closing by itself.
        s.sound = !on;
        s.skipSplash = on;
        s.autoContinue = on;
        Table d(s);
        d.startDealt();
        const auto& windows = d.t.platform().windows;
        EXPECT_EQ(std::count(windows.begin(), windows.end(), "frmSplash"), on ? 0 : 1);
        d.userTakesThePot();
        const MessageBoxRequest& box = d.t.platform().boxes.back();
        EXPECT_EQ(box.title, kShowdownTitle);
        // In milliseconds: 3000 closes the message after three seconds, and 0 leaves it open until
        // it is answered.
        EXPECT_EQ(box.closeAfterMs, on ? 3000 : 0);
        EXPECT_EQ(d.t.platform().sounds.empty(), on) << "no sound at all when off";
        // The sound key switches it.
        d.additions->key("Ctrl+M");
        // The sound began as the opposite of on, so after one press it must equal on, in both
        // rounds.
        EXPECT_EQ(d.settings.values().sound, on);
    }
}

}  // namespace
}  // namespace trimba
