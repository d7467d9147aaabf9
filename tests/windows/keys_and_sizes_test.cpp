// SPDX-License-Identifier: GPL-3.0-or-later
// The game without a mouse and on any screen: the stake panel's focus and keys, Escape in the
// windows that have a close box, the card backs by the arrows, the splash that the window
// manager cannot close, one accelerator a button in the speed window; the table window that
// grows with its frame, keeps its layout, and keeps its size in the settings.

#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <string>

#include "qt_app.h"
#include "records/name_entry_window.h"
#include "records/records_window.h"
#include "settings/card_back_window.h"
#include "settings/information_windows.h"
#include "settings/speed_window.h"
#include "view_fixture.h"
#include "windows/art/pictures.h"
#include "windows/table_app.h"
#include "windows/twips.h"

namespace trimba {
namespace {

using testing::Views;

// The table on a virtual clock with the user to act, shown and active.
struct ActiveTable {
    explicit ActiveTable(SettingsStore* store = nullptr)
        : app(clock, random, GameSetup{dir.path().toStdString(), false}, store) {
        app.window().show();
        QApplication::setActiveWindow(&app.window());
        EXPECT_TRUE(QTest::qWaitForWindowActive(&app.window()));
        Game& g = app.game();
        g.denmy = 500;
        g.stav = 10;
        g.bank = 40;
        for (Control* b : {&g.Command1, &g.Command2, &g.Command3, &g.Command10})
            b->enabled = true;
        app.window().forward([&g] { g.afterStep(); });
    }
    QWidget* widget(const char* name) { return app.window().widgetOf(name); }
    void press(int key, const QString& text, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        for (QTest::KeyAction action : {QTest::Press, QTest::Release})
            QTest::sendKeyEvent(
                action, QApplication::focusWidget() ? QApplication::focusWidget() : &app.window(),
                static_cast<Qt::Key>(key), text, modifiers);
    }

    QApplication& qt = testing::qtApp();
    QTemporaryDir dir;
    VirtualClock clock;
    Random random{1};
    TableApp app;
};

TEST(TableKeys, TheStakePanelTakesTheFocusAndGivesItBack) {
    ActiveTable t;
    Game& g = t.app.game();
    t.app.window().centralWidget()->setFocus();             // no button has the focus before
    t.press(0x0423, QStringLiteral("у"), Qt::AltModifier);  // Alt+У: the raise
    QTRY_VERIFY_WITH_TIMEOUT(g.Frame1.visible, 1000);
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), t.widget("Command4"), 1000);
    // Its raises underline their digits, and Alt+2 raises by 20.
    EXPECT_EQ(static_cast<QPushButton*>(t.widget("Command4"))->text(), QStringLiteral("+&10 $"));
    EXPECT_EQ(static_cast<QPushButton*>(t.widget("Command5"))->text(), QStringLiteral("+&20 $"));
    t.press(Qt::Key_2, QStringLiteral("2"), Qt::AltModifier);
    QTRY_VERIFY_WITH_TIMEOUT(!g.Frame1.visible, 1000);
    EXPECT_EQ(g.stav, 30);
    // The focus is on no hidden button: Tab and Space cannot cancel the next raise.
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    EXPECT_TRUE(focus->isVisible()) << focus->objectName().toStdString();
    EXPECT_NE(focus->parentWidget(), t.widget("Frame1"));
}

TEST(TableKeys, F11PutsTheTableFullScreenAndBack) {
    ActiveTable t;
    TableWindow& w = t.app.window();
    QTest::keyClick(&w, Qt::Key_F11);
    QTRY_VERIFY_WITH_TIMEOUT(w.isFullScreen(), 2000);
    QTest::keyClick(&w, Qt::Key_F11);
    QTRY_VERIFY_WITH_TIMEOUT(!w.isFullScreen(), 2000);
}

// A settings store in memory, which counts what it was given.
struct MemoryStore final : SettingsStore {
    UserSettings load() override { return stored; }
    bool save(const UserSettings& s) override {
        stored = s;
        ++saves;
        return true;
    }
    std::string folder() const override { return {}; }
    UserSettings stored;
    int saves = 0;
};

TEST(TableSizes, TheTableGrowsWithItsWindowAndKeepsItsLayout) {
    MemoryStore store;
    ActiveTable t(&store);
    TableWindow& w = t.app.window();
    QWidget* card = t.widget("com3(1)");
    QWidget* pot = t.widget("l_bank");
    const QRect cardAtOne = card->geometry();
    const int potFont = pot->font().pixelSize();
    // At its own size the table is laid out from its twips as it always was.
    EXPECT_EQ(w.tableScale(), 1.0);
    EXPECT_EQ(cardAtOne, controlRect(t.app.game().com3[1]));

    const QSize natural = w.centralWidget()->size();
    const QSize frame = w.size() - natural;
    struct Case {
        QSize surface;
        double scale;
        QPoint origin;  // where the table's corner lies on the surface
    };
    const Case cases[] = {
        {natural * 2, 2.0, {0, 0}},
        // A wider window: the table as high as the window, in the middle of its width.
        {QSize(natural.width() * 3, natural.height() * 2), 2.0, {natural.width() / 2, 0}},
        {natural, 1.0, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.surface.width());
        w.resize(c.surface + frame);
        QTRY_COMPARE_WITH_TIMEOUT(w.centralWidget()->size(), c.surface, 2000);
        EXPECT_NEAR(w.tableScale(), c.scale, 0.01);
        const QRect r = card->geometry();
        EXPECT_NEAR(r.left(), c.origin.x() + cardAtOne.left() * c.scale, 2.0);
        EXPECT_NEAR(r.top(), c.origin.y() + cardAtOne.top() * c.scale, 2.0);
        EXPECT_NEAR(r.width(), cardAtOne.width() * c.scale, 2.0);
        EXPECT_NEAR(pot->font().pixelSize(), potFont * c.scale, 1.0);
    }
    // The size is kept, once the window has stopped changing.
    w.resize(QSize(natural.width() * 3 / 2, natural.height() * 3 / 2) + frame);
    QTRY_COMPARE_WITH_TIMEOUT(store.stored.tableWidth, w.width(), 3000);
    EXPECT_EQ(store.stored.tableHeight, w.height());

    // The next start opens the window at that size.
    ActiveTable again(&store);
    EXPECT_EQ(again.app.window().size(), w.size());
    EXPECT_GT(again.app.window().tableScale(), 1.4);
}

TEST_F(Views, EscapeClosesTheWindowsWithACloseBoxAndNotTheNameEntry) {
    Form6 rules(*game);
    Form8 about;
    Form4 advertisement;
    Form3 records(*game);
    Form7 speed(*game);
    Form2 backs(*game);
    for (WindowModel* w : std::initializer_list<WindowModel*>{&rules, &about, &advertisement,
                                                              &records, &speed, &backs}) {
        SCOPED_TRACE(w->name());
        auto view = open(*w);
        ASSERT_TRUE(view);
        QTest::keyClick(view.get(), Qt::Key_Escape);
        EXPECT_FALSE(w->isOpen());
        EXPECT_FALSE(view->isVisible());
    }
    auto entry = open(game->nameEntry());
    ASSERT_TRUE(entry);
    QTest::keyClick(entry.get(), Qt::Key_Escape);
    EXPECT_TRUE(game->nameEntry().isOpen());
    game->nameEntry().close();
}

TEST_F(Views, TheCardBacksAreChosenWithTheArrowsAndEnter) {
    game->rsh = 2;
    Form2 backs(*game);
    auto view = open(backs);
    ASSERT_TRUE(view);
    QApplication::setActiveWindow(view.get());
    QTRY_COMPARE_WITH_TIMEOUT(view->focusWidget() ? view->focusWidget()->objectName() : QString(),
                              QStringLiteral("Image2"), 1000);
    QTest::keyClick(view.get(), Qt::Key_Right);
    QTest::keyClick(view.get(), Qt::Key_Right);
    QTest::keyClick(view.get(), Qt::Key_Left);
    QTest::keyClick(view.get(), Qt::Key_Right);
    QTest::keyClick(view.get(), Qt::Key_Return);
    EXPECT_EQ(game->rsh, 4);
    EXPECT_EQ(game->com2[0].picture, "back4");
}

TEST_F(Views, TheSplashStaysWhenTheWindowManagerClosesIt) {
    frmSplash splash(*game);
    auto view = open(splash);
    ASSERT_TRUE(view);
    EXPECT_FALSE(view->close()) << "the close is refused";
    EXPECT_TRUE(view->isVisible());
    EXPECT_TRUE(splash.isOpen());
    QTest::keyClick(view.get(), Qt::Key_Escape);
    EXPECT_TRUE(splash.isOpen());
    splash.close();
}

TEST_F(Views, EverySpeedHasAnAcceleratorOfItsOwnInEitherLanguage) {
    for (Language language : {Language::Russian, Language::English}) {
        game->setLanguage(language);
        Form7 speed(*game);
        game->translate(speed);
        auto view = open(speed);
        ASSERT_TRUE(view);
        QString letters;
        for (int k = 1; k <= 5; ++k) {
            auto* b = view->findChild<QPushButton*>(QStringLiteral("Command%1").arg(k));
            ASSERT_NE(b, nullptr);
            const QString text = b->text();
            const qsizetype mark = text.indexOf(QLatin1Char('&'));
            ASSERT_GE(mark, 0) << text.toStdString();
            const QChar letter = text[mark + 1].toUpper();
            EXPECT_FALSE(letters.contains(letter)) << text.toStdString();
            letters += letter;
            // The caption reads as the speed's own name.
            QString plain = text;
            EXPECT_EQ(plain.remove(QLatin1Char('&')).toStdString(),
                      QString::fromStdString(speed.Command[k - 1].caption)
                          .remove(QLatin1Char('&'))
                          .toStdString());
        }
        speed.close();
    }
    game->setLanguage(Language::Russian);
}

}  // namespace
}  // namespace trimba

namespace trimba {
namespace {

// The cards' corners follow the language: a picture drawn in English differs from the Russian
// one, and back in Russian it is the same picture again, pixel for pixel.
TEST(CardLetters, TheCornersOfTheCardsFollowTheLanguage) {
    testing::qtApp();
    art::setEnglishRanks(false);  // the ranks are the whole program's: start from Russian
    const QSize size(71, 96);
    const QImage russian = art::picture("kq", size, 1.0).toImage();
    const int edition = art::pictureEdition();
    art::setEnglishRanks(true);
    EXPECT_NE(art::pictureEdition(), edition) << "the windows draw their pictures again";
    const QImage english = art::picture("kq", size, 1.0).toImage();
    art::setEnglishRanks(false);
    const QImage again = art::picture("kq", size, 1.0).toImage();
    EXPECT_NE(english, russian);
    EXPECT_EQ(again, russian);
    // The ten and the Joker have no letter to change.
    art::setEnglishRanks(true);
    const QImage ten = art::picture("k0", size, 1.0).toImage();
    art::setEnglishRanks(false);
    EXPECT_EQ(ten, art::picture("k0", size, 1.0).toImage());
}

}  // namespace
}  // namespace trimba

namespace trimba {
namespace {

// The letter after "&" of a caption, upper case; none: a null character.
QChar acceleratorOf(const QString& caption) {
    const qsizetype mark = caption.indexOf(QLatin1Char('&'));
    return mark >= 0 && mark + 1 < caption.size() ? caption[mark + 1].toUpper() : QChar();
}

// Every menu's commands answer one press each: no two of a menu share a letter.
void expectLettersApart(const QList<QAction*>& actions, const QString& where) {
    QString letters;
    for (QAction* a : actions) {
        if (a->isSeparator() || !a->isVisible()) continue;
        const QChar letter = acceleratorOf(a->text());
        if (letter.isNull()) continue;
        EXPECT_FALSE(letters.contains(letter))
            << where.toStdString() << ": " << a->text().toStdString();
        letters += letter;
        if (QMenu* sub = a->menu()) expectLettersApart(sub->actions(), a->text());
    }
}

TEST(TableKeys, NoTwoCommandsOfAMenuShareTheirLetterInEitherLanguage) {
    for (const char* language : {"langRu", "langEn"}) {
        SCOPED_TRACE(language);
        ActiveTable t;
        t.app.window().forward([&] { t.app.game().menu(language); });
        expectLettersApart(t.app.window().menuBar()->actions(), QStringLiteral("the menu bar"));
        // The table's buttons and the menu bar answer Alt with a letter too.
        QString letters;
        for (QAction* a : t.app.window().menuBar()->actions())
            if (!acceleratorOf(a->text()).isNull()) letters += acceleratorOf(a->text());
        for (const char* name : {"Command3", "Command2", "Command10", "Command1", "Command9",
                                 "Command4", "Command5"}) {
            const QChar letter = acceleratorOf(static_cast<QPushButton*>(t.widget(name))->text());
            EXPECT_FALSE(letter.isNull()) << name;
            EXPECT_FALSE(letters.contains(letter)) << name;
            letters += letter;
        }
    }
}

}  // namespace
}  // namespace trimba
