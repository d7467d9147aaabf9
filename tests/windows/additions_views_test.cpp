// SPDX-License-Identifier: GPL-3.0-or-later
// The additions on the screen: their labels and commands at the table, the deal history kept
// open beside it, the statistics window, the rules window's table of every kind of hand, and
// the showdown's message that closes by itself.

#include <gtest/gtest.h>

#include <QAction>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "additions/table_additions.h"
#include "settings/information_windows.h"
#include "table_fixture.h"
#include "view_fixture.h"
#include "windows/additions_views.h"
#include "windows/qt_platform.h"
#include "windows/table_app.h"
#include "windows/twips.h"

namespace trimba {
namespace {

// Works on a real table app, but the hands are written straight into the game instead of being
// dealt by its timers, so each test knows the cards beforehand.
struct Table : testing::TableFixture {
    QLabel* label(const char* name) {
        return window().surface()->findChild<QLabel*>(QString::fromLatin1(name));
    }
    // The cards are dealt: the user holds the Joker and two aces.
    void dealt() {
        // One row for each seat, the user first. The first character is the suit and the second
        // the rank: "ka" is the ace of clubs, "k0" the ten of clubs, while "hh" is the Joker.
        const char* cards[kSeats][3] = {
            {"hh", "ka", "ba"}, {"k0", "bj", "pq"}, {"b0", "pj", "kq"}, {"p0", "cj", "bq"}};
        // The game numbers a hand's cards from 1 to 3 and the array above counts from 0, hence k -
        // 1.
        for (Seat s = 0; s < kSeats; ++s)
            for (int k = 1; k <= 3; ++k)
                game().handCards[s][k] = cards[s][k - 1];
        // Set by hand beside the cards; the user's 33 is the number the points label has to show.
        game().score = {33, 10, 10, 10};
        // Goes through the window, as the tests read the labels and the history straight
        // afterwards without asking for a refresh.
        window().forward([this] { app.additions().dealt({true, true, true, true}); });
    }
};

TEST(AdditionsViews, TheMenuSwitchesTheAdditionsAndTheTableShowsTheirLabels) {
    Table t;
    QAction* sound = t.window().action("sound");
    ASSERT_NE(sound, nullptr);
    EXPECT_TRUE(sound->isCheckable());
    EXPECT_TRUE(sound->isChecked()) << "on by default";
    EXPECT_EQ(sound->text(), QStringLiteral("Зв&ук"));
    EXPECT_EQ(sound->shortcut(), QKeySequence(QStringLiteral("Ctrl+M")));
    // Qt takes a shortcut shared by two enabled actions of one window as ambiguous and triggers
    // neither, so the sound's key must differ from these.
    for (const char* key :
         {"F1", "F2", "F3", "F4", "F5", "Ctrl+D", "Ctrl+G", "Ctrl+B", "Ctrl+C", "Ctrl+R", "Ctrl+Q"})
        EXPECT_NE(sound->shortcut(), QKeySequence(QString::fromLatin1(key))) << "a key of its own";
    sound->trigger();
    EXPECT_FALSE(t.app.settings().values().sound);
    EXPECT_FALSE(sound->isChecked());
    // The key is sent to the window and not to the action, so this goes through the shortcut
    // itself. The sound was just switched off, so one more toggle must bring it back on.
    QTest::keyClick(&t.window(), Qt::Key_M, Qt::ControlModifier);
    EXPECT_TRUE(t.app.settings().values().sound) << "the key switches it back";

    // The points of the user's hand appear once switched on.
    t.dealt();
    // The label is found while still hidden: findChild looks at names, not at visibility.
    QLabel* points = t.label("points(0)");
    ASSERT_NE(points, nullptr);
    EXPECT_FALSE(points->isVisible()) << "off by default";
    QAction* showPoints = t.window().action("showPoints");
    ASSERT_NE(showPoints, nullptr);
    // The deal came before the switch, so the points must appear for a hand already on the table,
    // not only from the next deal on.
    showPoints->trigger();
    EXPECT_TRUE(showPoints->isChecked());
    EXPECT_TRUE(points->isVisible());
    // Russian picks the noun's form by the number: 33 ends in 3 and is not 13, so it takes "очка",
    // not "очков".
    EXPECT_EQ(points->text(), QStringLiteral("33 очка"));
    // Beside the user's cards, clear of them.
    const QRect cards = t.window().widgetOf("pc1(1)")->geometry();
    // Three card widths side by side from the hand's left edge. Only the size comes from the
    // widget; the place is given in twips, at 15 to a pixel (288, 400), so it does not depend on
    // where the first card's widget lies.
    EXPECT_FALSE(points->geometry().intersects(
        QRect(twipsToPixels(4320), twipsToPixels(6000), cards.width() * 3, cards.height())));
    for (const char* name : {"chances", "lastWords", "autoContinue", "skipSplash"}) {
        QAction* a = t.window().action(name);
        ASSERT_NE(a, nullptr) << name;
        EXPECT_TRUE(a->isCheckable());
        EXPECT_FALSE(a->isChecked()) << name << " is off by default";
    }
}

TEST(AdditionsViews, TheHistoryStaysOpenBesideTheTableAndFollowsTheDeal) {
    Table t;
    t.window().action("history")->trigger();
    QWidget* history = nullptr;
    // The history is a window of its own, so it is looked for among the application's top-level
    // widgets. That list holds hidden windows too, hence the visibility check.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("History") && w->isVisible()) history = w;
    ASSERT_NE(history, nullptr);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "not modal";
    EXPECT_EQ(history->windowTitle(), QStringLiteral("История раздач"));
    auto* text = history->findChild<QPlainTextEdit*>();
    ASSERT_NE(text, nullptr);
    // Dealt only after the history was opened: the text must follow without the window being
    // opened again.
    t.dealt();
    EXPECT_TRUE(text->toPlainText().startsWith(QStringLiteral("Раздача 1\nВы: Джокер Т♣ Т♦")))
        << text->toPlainText().toStdString();
    // "k0" in seat 1's hand would be written 10♣, and nobody else holds that card, so finding it
    // here would mean an opponent's hand had leaked.
    EXPECT_FALSE(text->toPlainText().contains(QStringLiteral("10♣"))) << "Трус's cards unseen";
    // Seat 1 says the word and the 10 becomes "10 $". The newest entry has to stand last, which is
    // why the end of the text is compared.
    t.window().forward([&t] { t.app.additions().spoke(1, 1, "поддерживаю.", 10); });
    EXPECT_TRUE(text->toPlainText().endsWith(QStringLiteral("Трус: поддерживаю. — 10 $")));
    // The table goes on meanwhile: its buttons still take clicks.
    EXPECT_TRUE(t.window().isEnabled());

    // The language menu rewrites the open history at once; Russian again reads as before.
    const QString russian = text->toPlainText();
    QAction* en = t.window().findChild<QAction*>(QStringLiteral("langEn"));
    QAction* ru = t.window().findChild<QAction*>(QStringLiteral("langRu"));
    ASSERT_NE(en, nullptr);
    ASSERT_NE(ru, nullptr);
    en->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(history->windowTitle(), QStringLiteral("Deal history"), 2000);
    EXPECT_TRUE(text->toPlainText().startsWith(QStringLiteral("Deal 1\nYou: Joker A♣ A♦")))
        << text->toPlainText().toStdString();
    EXPECT_TRUE(text->toPlainText().endsWith(QStringLiteral("Coward: I call. — 10 $")))
        << text->toPlainText().toStdString();
    ru->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(history->windowTitle(), QStringLiteral("История раздач"), 2000);
    EXPECT_EQ(text->toPlainText(), russian);

    // The same widget is used again below, so closing must hide it and not delete it, and the
    // model must learn that it is closed.
    history->close();
    EXPECT_FALSE(t.app.additions().historyWindow().isOpen());
    t.window().action("history")->trigger();
    EXPECT_TRUE(history->isVisible());
}

struct StatisticsViews : testing::Views {};

TEST_F(StatisticsViews, TheLinesShowAndTheButtonsReachTheModel) {
    // The figures are saved before the additions are made on the same path, so what the window
    // shows has come from the file.
    const std::string path = dir.path().toStdString() + "/statistics.txt";
    Statistics kept;
    // One win in 125 seconds and one loss give every figure below: 2 games, 1 of 2 or 50 %, and
    // 125 = 2 * 60 + 5, shown as 2:05.
    kept.gameWon(125);
    kept.gameLost();
    ASSERT_TRUE(StatisticsFile(path).save(kept));
    Settings settings;
    TableAdditions additions(*game, settings, path);
    StatisticsWindow& w = additions.statisticsWindow();
    std::unique_ptr<QDialog> view = open(w);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->windowTitle(), QStringLiteral("Статистика"));
    auto text = [&view](const char* name) {
        return view->findChild<QLabel*>(QString::fromLatin1(name))->text();
    };
    EXPECT_EQ(text("played"), QStringLiteral("Сыграно партий: 2"));
    EXPECT_EQ(text("share"), QStringLiteral("Доля выигранных: 50 %"));
    EXPECT_EQ(text("fastest"), QStringLiteral("Самая быстрая победа: 2:05"));
    EXPECT_FALSE(view->findChild<QLabel*>(QStringLiteral("notice"))->isVisible());

    // Clearing asks first; the test's platform answers OK, which is no Yes: nothing cleared.
    QTest::mouseClick(view->findChild<QPushButton*>(QStringLiteral("clear")), Qt::LeftButton);
    // Stops the test here if no box was asked for, since the next line reads the first one.
    ASSERT_EQ(platform.boxes.size(), 1u);
    EXPECT_EQ(platform.boxes[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(text("played"), QStringLiteral("Сыграно партий: 2"));

    QTest::mouseClick(view->findChild<QPushButton*>(QStringLiteral("close")), Qt::LeftButton);
    EXPECT_FALSE(w.isOpen());
}

struct RulesViews : testing::Views {};

TEST_F(RulesViews, AButtonBesideItsOwnControlsOpensTheTableOfEveryKindOfHand) {
    Form6 rules(*game);
    std::unique_ptr<QDialog> view = open(rules);
    ASSERT_NE(view, nullptr);
    auto* button = view->findChild<QPushButton*>(QStringLiteral("pointsTable"));
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(view->rect().contains(button->geometry()));
    // Only direct children: a widget's geometry is relative to its parent, so the rectangles can
    // be compared only between siblings.
    for (QWidget* other : view->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (other == button || !other->isVisible()) continue;
        EXPECT_FALSE(other->geometry().intersects(button->geometry()))
            << other->objectName().toStdString();
    }

    int rows = 0;
    // Queued before the click, because the click opens a modal dialog and does not return until it
    // closes. The timer fires in the dialog's own event loop, counts the rows and accepts it,
    // which lets the click return.
    QTimer::singleShot(0, [&rows] {
        auto* table = dynamic_cast<views::PointsTableDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(table, nullptr);
        // Each match adds 1, so the expected total of 1 also rules out the hand being listed
        // twice.
        for (QLabel* l : table->findChildren<QLabel*>())
            rows += l->text().contains(QStringLiteral("Джокер и два туза"));
        table->accept();
    });
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(rows, 1);
    EXPECT_TRUE(rules.isOpen()) << "the rules stay open";
}

// The table's examples are written in the game's language, as its descriptions are.
TEST_F(RulesViews, TheTableOfEveryKindOfHandWritesItsExamplesInTheGamesLanguage) {
    struct Case {
        Language language;
        QString example, otherExample;  // the highest hand's example, and the other language's
    };
    // The ace is Т in Russian and A in English, so the two examples differ in every card and
    // neither can pass for the other.
    const Case cases[] = {
        {Language::Russian, QStringLiteral("Джокер  Т♣  Т♥"), QStringLiteral("Joker  A♣  A♥")},
        {Language::English, QStringLiteral("Joker  A♣  A♥"), QStringLiteral("Джокер  Т♣  Т♥")},
    };
    for (const Case& c : cases) {
        game->setLanguage(c.language);
        // A new table for each language, made after the language is set. It is never shown: its
        // labels have their texts once it is constructed.
        const views::PointsTableDialog table(*game, nullptr);
        QStringList texts;
        for (QLabel* l : table.findChildren<QLabel*>())
            texts << l->text();
        EXPECT_TRUE(texts.contains(c.example)) << texts.join(QLatin1Char('|')).toStdString();
        EXPECT_FALSE(texts.contains(c.otherExample));
        EXPECT_TRUE(texts.contains(c.language == Language::English ? QStringLiteral("Example")
                                                                   : QStringLiteral("Пример")));
    }
}

TEST(AdditionsPlatform, AMessageThatClosesByItselfDoesSoAndOthersWait) {
    testing::qtApp();
    QtPlatform platform;
    MessageBoxRequest request{"Вы, выграли при данной раздачe.", "Вскрытие показало, что ...",
                              MsgButtons::Ok, MsgIcon::None};
    request.closeAfterMs = 50;
    QElapsedTimer elapsed;
    elapsed.start();
    // A box that stays is closed by the test after a second, so that it cannot hang.
    bool closedByTest = false;
    // The message box blocks its caller but runs an event loop, so this timer can still fire while
    // the box is open.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&closedByTest] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            closedByTest = true;
            box->accept();
        }
    });
    guard.start(1000);
    EXPECT_EQ(platform.messageBox(request), MsgAnswer::Ok);
    EXPECT_FALSE(closedByTest);
    // Sooner than the guard's second, so the box went by its own 50 ms.
    EXPECT_LT(elapsed.elapsed(), 1000);

    // The flag is still false from the first half, so it can turn true only if this box was still
    // open when the guard fired after 300 ms.
    request.closeAfterMs = 0;
    guard.start(300);
    EXPECT_EQ(platform.messageBox(request), MsgAnswer::Ok);
    EXPECT_TRUE(closedByTest) << "without a time it waits for its OK";
}

}  // namespace
}  // namespace trimba
