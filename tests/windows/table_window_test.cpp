// SPDX-License-Identifier: GPL-3.0-or-later
// The table window on the offscreen platform: clicks and keys reach the game, the game's
// changes reach the screen, modal boxes keep the timers running, cards fly move by move.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QBackingStore>
#include <QDialog>
#include <QEnterEvent>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include "base/timing.h"
#include "qt_app.h"
#include "table/table_layout.h"
#include "table_fixture.h"
#include "windows/art/pictures.h"
#include "windows/table_app.h"
#include "windows/twips.h"
#include "windows/view_kit.h"
#include "windows/window_views.h"

namespace trimba {
namespace {

// The shown table, with what these tests do to it.
struct Table : testing::TableFixture {
    QString text(const std::string& label) {
        return static_cast<QLabel*>(window().widgetOf(label))->text();
    }
    // The user is to act: the four buttons are enabled, as the turn controller leaves them.
    void userToAct(Money money, Money stake, Money pot) {
        game().denmy = money;
        game().stav = stake;
        game().bank = pot;
        for (Control* b : {&game().Command1, &game().Command2, &game().Command3, &game().Command10})
            b->enabled = true;
        game().l_wm.visible = true;
        window().forward([this] { game().afterStep(); });
    }
    // Runs `fn` on the first modal box or window once it is open, from inside its event loop.
    static void whenModalOpens(std::function<void(QWidget*)> fn) {
        auto* poll = new QTimer;
        QObject::connect(poll, &QTimer::timeout, poll, [poll, fn] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                poll->stop();
                poll->deleteLater();
                fn(modal);
            }
        });
        poll->start(5);
    }
};

QAbstractButton* buttonCaptioned(QWidget* box, const QString& caption) {
    for (QAbstractButton* b : box->findChildren<QAbstractButton*>())
        if (b->text() == caption) return b;
    return nullptr;
}

TEST(TableWindow, ClicksOnTheButtonsReachTheGameAndChangeTheLabels) {
    struct Case {
        const char* name;
        std::vector<const char*> clicks;
        QString money, pot, stake;
        bool panelShown;
    };
    const Case cases[] = {
        {"call", {"Command3"}, "490 $", "50 $", "10 $", false},
        {"raise opens the panel", {"Command2"}, "500 $", "40 $", "10 $", true},
        {"raise by 20", {"Command2", "Command5"}, "470 $", "70 $", "30 $", false},
        {"raise cancelled", {"Command2", "Command9"}, "500 $", "40 $", "10 $", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Table t;
        t.userToAct(500, 10, 40);
        for (const char* name : c.clicks)
            QTest::mouseClick(t.window().widgetOf(name), Qt::LeftButton);
        EXPECT_EQ(t.text("l_denmy"), c.money);
        EXPECT_EQ(t.text("l_bank"), c.pot);
        EXPECT_EQ(t.text("l_stavka"), c.stake);
        EXPECT_EQ(t.window().widgetOf("Frame1")->isVisible(), c.panelShown);
        // What the model enables is what the screen enables.
        EXPECT_EQ(t.window().widgetOf("Command3")->isEnabled(), t.game().Command3.enabled);
    }
}

TEST(TableWindow, AltWithTheUnderlinedLetterAndEnterPressTheButtons) {
    struct Case {
        const char* name;
        int key;
        QString text;
        Qt::KeyboardModifiers modifiers;
        QString money;
    };
    const Case cases[] = {
        {"Enter presses the default button", Qt::Key_Return, "\r", Qt::NoModifier, "490 $"},
        {"Alt+П calls", 0x041F, "п", Qt::AltModifier, "490 $"},
        {"Alt+А folds", 0x0410, "а", Qt::AltModifier, "500 $"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Table t;
        t.userToAct(500, 10, 40);
        for (QTest::KeyAction action : {QTest::Press, QTest::Release})
            QTest::sendKeyEvent(action, &t.window(), static_cast<Qt::Key>(c.key), c.text,
                                c.modifiers);
        // An accelerator presses its button the way a click would, a moment later.
        QTRY_VERIFY_WITH_TIMEOUT(!t.game().Command10.enabled, 1000);  // the turn passed on
        EXPECT_EQ(t.text("l_denmy"), c.money);
    }
}

TEST(TableWindow, ARightClickOnTheTableBackgroundOpensTheGameMenu) {
    struct Case {
        const char* name;
        const char* control;  // nullptr: the background
        Qt::MouseButton button;
        bool opens;
    };
    const Case cases[] = {
        {"right on the background", nullptr, Qt::RightButton, true},
        {"left on the background", nullptr, Qt::LeftButton, false},
        {"right on a label", "l_bank", Qt::RightButton, false},
        {"right on a card", "pc1(1)", Qt::RightButton, false},
        {"right on the red panel, which takes no clicks", "Shape1", Qt::RightButton, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Table t;
        QWidget* target = c.control ? t.window().widgetOf(c.control) : t.window().surface();
        QPoint at = c.control ? QPoint(2, 2) : QPoint(300, 150);
        QTest::mouseClick(target, c.button, {}, at);
        QMenu* menu = t.window().gameMenu();
        EXPECT_EQ(menu->isVisible(), c.opens);
        if (c.opens) {
            EXPECT_EQ(menu->title(), QStringLiteral("&Игра"));
            // At the click, or moved in as far as it must to lie on the screen.
            const QRect screen = target->screen()->availableGeometry();
            QPoint expected = target->mapToGlobal(at);
            expected.setX(std::min(expected.x(), screen.right() + 1 - menu->width()));
            expected.setY(std::min(expected.y(), screen.bottom() + 1 - menu->height()));
            EXPECT_EQ(menu->pos(), expected);
        }
        menu->hide();
    }
}

TEST(TableWindow, TheMenuHoldsEveryCommandWithItsShortcut) {
    Table t;
    const std::pair<const char*, const char*> commands[] = {
        {"start", "F2"},     {"rec", "F3"},      {"speed", "F4"},     {"der", "Ctrl+D"},
        {"green", "Ctrl+G"}, {"blue", "Ctrl+B"}, {"black", "Ctrl+C"}, {"rub", "Ctrl+R"},
        {"ext", "Ctrl+Q"},   {"hghg", "F1"},     {"ывпаы", "F5"},     {"reklama", ""},
    };
    for (const auto& [name, shortcut] : commands) {
        SCOPED_TRACE(name);
        QAction* a = t.window().action(name);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text().toStdString(), t.game().control(name)->caption);
        EXPECT_EQ(a->shortcut(), QKeySequence(QString::fromLatin1(shortcut)));
    }
}

// The labels, buttons and menus lay their text out without OpenType shaping; the menus and
// the message boxes take the game's sans face, not the desktop's.
TEST(TableWindow, ItsTextIsLaidOutPlainlyAndTheMenusUseTheTablesSansFace) {
    Table t;
    const QList<QWidget*> widgets = t.window().findChildren<QWidget*>();
    ASSERT_GT(widgets.size(), 40);
    for (const QWidget* widget : widgets) {
        SCOPED_TRACE(widget->objectName().toStdString());
        EXPECT_TRUE(widget->font().styleStrategy() & QFont::PreferNoShaping);
    }
    EXPECT_EQ(QFontInfo(t.window().menuBar()->font()).family(), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(QFontInfo(QApplication::font("QMessageBox")).family(),
              QStringLiteral("Liberation Sans"));
}

TEST(TableWindow, F2AsksTheNewGameQuestionWhileTheTimersGoOn) {
    Table t;
    t.game().scheduler().setEnabled(t.game().Timer28, true);  // the game clock
    t.game().gameStart = 0;
    QString text, title, seenClock;
    QStringList captions;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    Table::whenModalOpens([&](QWidget* modal) {
        // Answered No on every way out, a failed check's included: a failure never waits.
        const auto answer = qScopeGuard([modal] {
            QAbstractButton* no = buttonCaptioned(modal, QStringLiteral("Нет"));
            if (no != nullptr)
                no->click();
            else if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->done(QDialog::Rejected);
        });
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        text = box->text();
        title = box->windowTitle();
        icon = box->icon();
        for (QAbstractButton* b : box->buttons())
            captions << b->text();
        // Five seconds pass while the question is open: the game clock ticks on screen.
        t.clock.advanceTo(5000);
        t.app.driver().reschedule();
        QTRY_COMPARE_WITH_TIMEOUT(t.text("l_timer"), QStringLiteral("00:00:05"), 2000);
        seenClock = t.text("l_timer");
    });
    QTest::keyClick(&t.window(), Qt::Key_F2);
    EXPECT_EQ(text, QStringLiteral("Вы хотите начать новую игру?"));
    EXPECT_EQ(title, QStringLiteral("VORTANE Тримба"));
    EXPECT_EQ(icon, QMessageBox::Question);
    captions.sort();
    EXPECT_EQ(captions, (QStringList{QStringLiteral("Да"), QStringLiteral("Нет")}));
    EXPECT_EQ(seenClock, QStringLiteral("00:00:05"));
    EXPECT_FALSE(t.game().ended()) << "No with every seat in money changes nothing";
}

TEST(TableWindow, TheCursorFollowsTheIconUnderThePointerAndOnEntering) {
    Table t;
    const auto frameOf = [](QWidget* w) { return w->cursor().pixmap().cacheKey(); };
    const qint64 ico0 = art::cursor("ico0").pixmap().cacheKey();
    const qint64 ico1 = art::cursor("ico1").pixmap().cacheKey();
    ASSERT_NE(ico0, ico1);
    QWidget* under = t.window().widgetOf("Command3");
    QWidget* other = t.window().widgetOf("Command4");
    QWidget* surface = t.window().surface();
    // The first frame is given to every widget that shows the cursor.
    t.game().iconFrame = "ico0";
    t.window().refresh();
    for (QWidget* w : {under, other, surface})
        EXPECT_EQ(frameOf(w), ico0) << w->objectName().toStdString();
    // The pointer lies on a button of the table: the button and the table behind it follow
    // every frame.
    under->setAttribute(Qt::WA_UnderMouse);
    surface->setAttribute(Qt::WA_UnderMouse);
    for (const auto& [frame, key] : {std::pair{"ico1", ico1}, {"ico0", ico0}, {"ico1", ico1}}) {
        t.game().iconFrame = frame;
        t.window().refresh();
        EXPECT_EQ(frameOf(under), key) << frame;
        EXPECT_EQ(frameOf(surface), key) << frame;
    }
    // The pointer moves onto another button: it shows the frame of the moment.
    under->setAttribute(Qt::WA_UnderMouse, false);
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QCoreApplication::sendEvent(other, &enter);
    EXPECT_EQ(frameOf(other), ico1);
    other->setAttribute(Qt::WA_UnderMouse);
    t.game().iconFrame = "ico0";
    t.window().refresh();
    EXPECT_EQ(frameOf(other), ico0);
}

// Where the card is seen: the places it was drawn at while it flew, and its widget's place
// whenever that changed to another than where the card was last drawn.
struct SeenPlaces {
    SeenPlaces(TableWindow& window, const QWidget* watched) : card(watched), last(watched->pos()) {
        window.watchDrawnCards([this](const QWidget& drawn, QPoint at) {
            if (&drawn == card) places.push_back(at);
        });
    }
    // The widget's new place, if it moved.
    void look() {
        if (card->pos() == last) return;
        last = card->pos();
        if (places.empty() || places.back() != last) places.push_back(last);
    }
    const QWidget* card;
    QPoint last;
    std::vector<QPoint> places;
};

// Runs the flight's next move, due 5 ms after the one before, by the driver's own timer.
void nextMove(Table& t, int move, SeenPlaces& seen) {
    EXPECT_EQ(t.app.driver().waitingMs(), timing::kFlightMove) << "move " << move;
    const std::size_t before = seen.places.size();
    t.clock.advanceTo(static_cast<std::int64_t>(move) * timing::kFlightMove);
    t.app.driver().reschedule();
    QTRY_VERIFY_WITH_TIMEOUT((seen.look(), seen.places.size() != before), 1000);
}

TEST(TableWindow, AFlyingCardIsShownAtEveryMove) {
    Table t;
    t.game().xx = 700;
    QWidget* card = t.window().widgetOf("pc1(1)");
    const QPoint origin = card->pos();
    SeenPlaces seen(t.window(), card);
    // To the user's first place, diagonally.
    const CardPlace target = cardPlace(0, 1);
    t.window().forward(
        [&] { t.game().startFlight(t.game().pc1[1], target.left, target.top, true); });
    for (int move = 1; move <= 20 && t.game().lastingStepUnderWay(); ++move)
        nextMove(t, move, seen);
    // From the deal origin (10200, 720) 700 twips a move: 10200 - 9 x 700 is past the target's
    // 4320; the top stops at its 6000 after eight moves.
    std::vector<QPoint> expected;
    for (int k = 1; k <= 9; ++k)
        expected.emplace_back(twipsToPixels(std::max(target.left, kDealOrigin.left - 700 * k)),
                              twipsToPixels(std::min(target.top, kDealOrigin.top + 700 * k)));
    EXPECT_NE(origin, expected.front());
    EXPECT_EQ(seen.places, expected);
    EXPECT_FALSE(t.game().lastingStepUnderWay());
    // Landed, the widget lies at the card's place and paints it again.
    EXPECT_EQ(card->pos(), expected.back());
    EXPECT_FALSE(static_cast<PictureBox*>(card)->flown());
}

// A move of the flying card that the driver runs alone changes the card's place and nothing
// else: the window looks at the card's control only. What changed elsewhere in the model
// without a step shows with the next step that is not such a move (here the landing).
TEST(TableWindow, AMoveOfTheFlyingCardAloneLooksAtTheCardOnly) {
    Table t;
    Game& g = t.game();
    g.xx = 700;
    auto* card = static_cast<PictureBox*>(t.window().widgetOf("pc1(1)"));
    SeenPlaces seen(t.window(), card);
    const QString before = t.text("Label1");
    const CardPlace target = cardPlace(0, 1);
    t.window().forward([&] { g.startFlight(g.pc1[1], target.left, target.top, true); });
    nextMove(t, 1, seen);
    g.Label1.caption = "Не шаг";
    for (int move = 2; g.lastingStepUnderWay(); ++move) {
        ASSERT_LE(move, 20);
        nextMove(t, move, seen);
        if (g.lastingStepUnderWay()) {
            ASSERT_EQ(t.text("Label1"), before) << "move " << move;
        }
    }
    EXPECT_EQ(seen.places.size(), 9U);
    EXPECT_EQ(t.text("Label1"), QStringLiteral("Не шаг"));
}

// The table as its widgets paint it, with the flying card drawn on top where it was last
// drawn: what the backing store must hold while a card flies.
QImage paintedTable(TableWindow& window, PictureBox& card, QPoint at) {
    QImage table = window.surface()->grab().toImage();
    if (card.flown()) {
        QPainter p(&table);
        p.translate(at);
        card.draw(p);
    }
    return table.convertToFormat(QImage::Format_RGB32);
}

QImage surfaceOnScreen(TableWindow& window) {
    const auto* store = static_cast<const QImage*>(window.backingStore()->paintDevice());
    const QWidget* surface = window.surface();
    const qreal dpr = store->devicePixelRatio();
    const QRect at(surface->mapTo(&window, QPoint()) * dpr, surface->size() * dpr);
    QImage seen = store->copy(at).convertToFormat(QImage::Format_RGB32);
    seen.setDevicePixelRatio(dpr);
    return seen;
}

// A card drawn by the window as it flies leaves no trace behind it, and what lies under it
// changing meanwhile (a label laid over its way) shows as the widgets paint it: at the
// table's own size and in a larger window, which shows the table larger. Landed, its widget
// lies where it was last drawn, and the window shows the table as the widgets paint it.
TEST(TableWindow, AFlyingCardLeavesTheTableAsItsWidgetsPaintIt) {
    for (const int growth : {100, 150}) {
        SCOPED_TRACE(growth);
        Table t;
        // At a fractional pixel ratio the card flies as a widget, painted by Qt.
        const qreal dpr = t.window().devicePixelRatioF();
        if (dpr != std::round(dpr)) GTEST_SKIP() << "a fractional pixel ratio";
        QWidget* surface = t.window().surface();
        const QSize grown = surface->size() * growth / 100;
        t.window().resize(t.window().size() - surface->size() + grown);
        QTRY_COMPARE_WITH_TIMEOUT(surface->size(), grown, 2000);
        t.game().xx = 200;
        t.game().pc1[1].picture = "back3";
        auto* card = static_cast<PictureBox*>(t.window().widgetOf("pc1(1)"));
        SeenPlaces seen(t.window(), card);
        const CardPlace target = cardPlace(0, 1);
        t.window().forward(
            [&] { t.game().startFlight(t.game().pc1[1], target.left, target.top, true); });
        for (int move = 1; t.game().lastingStepUnderWay(); ++move) {
            ASSERT_LE(move, 40);
            nextMove(t, move, seen);
            if (move == 6) {
                // A label comes to lie where the card will pass.
                Control& label = t.game().Label1;
                label.caption = "Под картой";
                label.left = t.game().pc1[1].left - 600;
                label.top = t.game().pc1[1].top + 400;
                label.visible = true;
                t.window().forward([] {});
            }
            ASSERT_EQ(card->flown(), t.game().lastingStepUnderWay()) << "move " << move;
            ASSERT_EQ(surfaceOnScreen(t.window()),
                      paintedTable(t.window(), *card, seen.places.back()))
                << "move " << move;
        }
        EXPECT_EQ(card->geometry().topLeft(), seen.places.back());
        // The window paints the card and the table again as before.
        EXPECT_TRUE(card->updatesEnabled());
        EXPECT_TRUE(surface->updatesEnabled());
        t.game().pc1[1].picture = "back2";
        t.window().forward([] {});
        QCoreApplication::sendPostedEvents(&t.window(), QEvent::UpdateRequest);
        EXPECT_EQ(surfaceOnScreen(t.window()), paintedTable(t.window(), *card, card->pos()));
    }
}

// The cards gathered at the deck pile lie in one place with one picture: only the top one is
// painted. A card that flies off uncovers the one below, and a card alone is never covered.
TEST(TableWindow, OnlyTheTopCardOfAPileIsPainted) {
    Table t;
    Game& g = t.game();
    const char* names[] = {"com1(1)", "com1(2)", "com2(1)", "pc1(1)"};
    for (const char* name : names) {
        Control& c = *g.control(name);
        c.left = kDealOrigin.left;
        c.top = kDealOrigin.top;
        c.picture = "back3";
        c.visible = true;
    }
    t.window().forward([] {});
    auto covered = [&t](const char* name) {
        return static_cast<PictureBox*>(t.window().widgetOf(name))->covered();
    };
    // The widgets lie in the order the window made them: pc1(1) was made last, on top.
    EXPECT_TRUE(covered("com1(1)"));
    EXPECT_TRUE(covered("com1(2)"));
    EXPECT_TRUE(covered("com2(1)"));
    EXPECT_FALSE(covered("pc1(1)"));
    // Another picture on the top card: the one below it shows again.
    g.pc1[1].picture = "ka";
    t.window().forward([] {});
    EXPECT_FALSE(covered("com2(1)"));
    EXPECT_TRUE(covered("com1(2)"));
    // The top card moves off: nothing lies on com2(1) any more either.
    g.pc1[1].picture = "back3";
    g.pc1[1].left = 4320;
    g.pc1[1].top = 6000;
    t.window().forward([] {});
    EXPECT_FALSE(covered("com2(1)"));
    EXPECT_FALSE(covered("pc1(1)"));
    EXPECT_TRUE(covered("com1(1)"));
}

// Counts the paints of the watched widgets that reach into `place` (their parent's coordinates).
struct PaintsAt : QObject {
    PaintsAt(const std::vector<QWidget*>& watched, QRect at) : place(at) {
        for (QWidget* w : watched)
            w->installEventFilter(this);
    }
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            auto* w = static_cast<QWidget*>(object);
            const QPoint offset = w->parentWidget() ? w->pos() : QPoint();
            if (static_cast<QPaintEvent*>(event)->rect().translated(offset).intersects(place))
                ++count;
        }
        return false;
    }
    QRect place;
    int count = 0;
};

// A card that flies off the deck pile leaves the window as it was there when the pile shows
// the same without it: a card lying under an equal one shows nothing of its own, and the top
// card uncovers an equal card right under it, which the window shows already. Qt then paints
// nothing at the pile as the flight starts. A pile of another picture under the top card is
// painted as it is uncovered. Either way the window shows the table as the widgets paint it
// at every move.
TEST(TableWindow, ACardFlyingOffAnEqualCardPaintsNothingWhereItLay) {
    struct Case {
        const char* flies;   // with the picture "back3"
        const char* under;   // the card right under it, if any
        const char* others;  // the picture of every other card of the pile
        bool painted;
    };
    // The window made the cards in this order, the last on top.
    const char* pile[] = {"com1(1)", "com1(2)", "com1(3)", "com2(1)", "com2(2)", "com2(3)",
                          "com3(1)", "com3(2)", "com3(3)", "pc1(1)",  "pc1(2)",  "pc1(3)"};
    const Case cases[] = {{"com1(1)", nullptr, "back3", false},
                          {"pc1(3)", "pc1(2)", "back3", false},
                          {"pc1(3)", "pc1(2)", "back2", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.flies) + " over " + c.others);
        Table t;
        const qreal dpr = t.window().devicePixelRatioF();
        if (dpr != std::round(dpr)) GTEST_SKIP() << "a fractional pixel ratio";
        Game& g = t.game();
        g.xx = 700;
        for (const char* name : pile) {
            Control& card = *g.control(name);
            card.left = kDealOrigin.left;
            card.top = kDealOrigin.top;
            card.picture = name == std::string(c.flies) ? "back3" : c.others;
            card.visible = true;
        }
        t.window().forward([] {});
        QCoreApplication::sendPostedEvents(&t.window(), QEvent::UpdateRequest);
        auto* card = static_cast<PictureBox*>(t.window().widgetOf(c.flies));
        std::vector<QWidget*> watched = {t.window().surface()};
        for (const char* name : {"Im(0)", "Im(1)", "Im(2)", "Im(3)"})
            watched.push_back(t.window().widgetOf(name));
        for (const char* name : pile)
            watched.push_back(t.window().widgetOf(name));
        PaintsAt paints(watched, card->geometry());
        SeenPlaces seen(t.window(), card);
        const CardPlace target = cardPlace(0, 1);
        t.window().forward(
            [&] { g.startFlight(*g.control(c.flies), target.left, target.top, true); });
        for (int move = 1; g.lastingStepUnderWay(); ++move) {
            ASSERT_LE(move, 20);
            nextMove(t, move, seen);
            if (move == 1) {
                EXPECT_EQ(paints.count > 0, c.painted);
                if (c.under) {
                    EXPECT_FALSE(static_cast<PictureBox*>(t.window().widgetOf(c.under))->covered());
                }
            }
            ASSERT_EQ(surfaceOnScreen(t.window()),
                      paintedTable(t.window(), *card, seen.places.back()))
                << "move " << move;
        }
    }
}

// The close box ends the program at once, with a card still far from where it lands at the
// slowest dealing speed: it does not wait for the flight. In a child process of its own: the
// ended program has left the application's event loops for good.
TEST(TableWindowDeathTest, TheCloseBoxDoesNotWaitForAFlyingCard) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            Table t;
            t.game().xx = 1;
            t.window().forward([&] { t.game().startFlight(t.game().pc1[1], 4320, 6000, true); });
            if (!t.game().lastingStepUnderWay()) std::_Exit(3);
            t.window().close();  // the game decides, and ends the program
            const bool ended = t.game().ended() && t.app.platform().quitting() &&
                               t.app.driver().waitingMs() == -1 && !t.window().isVisible() &&
                               QFile::exists(t.dir.filePath(QStringLiteral("option.dll")));
            std::_Exit(ended ? 0 : 4);
        },
        ::testing::ExitedWithCode(0), "");
}

// The visible table window among the top-level windows, or nullptr; asks nothing of the
// application, which would build the window.
TableWindow* visibleTable() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* table = dynamic_cast<TableWindow*>(w); table && table->isVisible()) return table;
    return nullptr;
}

TEST(TableWindow, TheSplashComesFirstAndTheTableAppearsCentredWhenItCloses) {
    testing::qtApp();
    registerWindowViews();
    QTemporaryDir dir;
    VirtualClock clock;
    Random random{1};
    TableApp app(clock, random, GameSetup{dir.path().toStdString(), false});
    QString firstModal;
    bool tableShownUnderSplash = true;
    Table::whenModalOpens([&](QWidget* modal) {
        firstModal = modal->objectName();
        tableShownUnderSplash = visibleTable() != nullptr;
        // The splash closes after its six seconds.
        clock.advanceTo(6000);
        app.driver().reschedule();
    });
    app.start();
    QTRY_VERIFY_WITH_TIMEOUT(visibleTable() != nullptr, 5000);
    EXPECT_EQ(firstModal, QStringLiteral("frmSplash"));
    EXPECT_FALSE(tableShownUnderSplash);
    TableWindow& table = app.window();
    EXPECT_EQ(visibleTable(), &table);
    EXPECT_TRUE(table.wasActivated());
    const QRect screen = table.screen()->availableGeometry();
    // Centred up to the frame, which the platform adds only once the window is shown.
    const QRect frame = table.frameGeometry();
    const QPoint off = frame.center() - screen.center();
    EXPECT_LE(std::abs(off.x()), (frame.width() - table.width()) / 2 + 1) << off.x();
    EXPECT_LE(std::abs(off.y()), (frame.height() - table.height()) / 2 + 1) << off.y();
    // The first deal is on its way by itself.
    EXPECT_FALSE(app.game().ended());
    EXPECT_TRUE(app.game().scheduler().enabled(app.game().Timer28));
}

// The screen check runs in a child process of its own: it needs a screen of 640 by 480.
TEST(TableWindowDeathTest, ATooSmallScreenIsToldAndTheProgramEnds) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    QTemporaryDir config;
    const QString file = config.filePath(QStringLiteral("screen.json"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(R"({"screens":[{"name":"small","x":0,"y":0,"width":640,"height":480,)"
            R"("logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})");
    f.close();
    setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + file).toLocal8Bit().constData(), 1);
    EXPECT_EXIT(
        {
            Table t;
            Table::whenModalOpens([](QWidget* modal) {
                auto* box = qobject_cast<QMessageBox*>(modal);
                if (!box) std::_Exit(3);
                fprintf(stderr, "%s|%s\n", box->windowTitle().toUtf8().constData(),
                        box->text().toUtf8().constData());
                box->buttons().value(0)->click();
            });
            t.window().activated();
            // Leave at once: the application and its windows are not taken down in order.
            std::_Exit(t.app.platform().quitting() && !t.window().isVisible() ? 0 : 4);
        },
        ::testing::ExitedWithCode(0),
        "Настройте экран.\\|Переведите режим экрана в размер 800х600");
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
}

TEST(TableWindow, TheScreenCheckLetsAScreenOf800By600Through) {
    Table t;  // the offscreen screen is 800 by 600
    t.window().activated();
    EXPECT_FALSE(t.app.platform().quitting());
    EXPECT_TRUE(t.window().isVisible());
    EXPECT_EQ(t.text("Lbl_date").size(), 10) << "the date is set on activation";
}

}  // namespace
}  // namespace trimba
