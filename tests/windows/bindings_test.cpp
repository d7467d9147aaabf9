// SPDX-License-Identifier: GPL-3.0-or-later
// The view toolkit's bindings: a refresh brings each widget to its control and touches
// nothing that did not change, moves are reported for painting, clicks reach the model by
// the control's name; and an open modal window follows its model after a timer's step,
// without polling it.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <string>
#include <vector>

#include "base/control.h"
#include "base/window_model.h"
#include "qt_app.h"
#include "windows/fonts.h"
#include "windows/table_app.h"
#include "windows/twips.h"
#include "windows/view_kit.h"
#include "windows/window_views.h"

namespace trimba {
namespace {

// A window model with a few controls of every kind, and the names it was clicked by.
class Board final : public WindowModel {
  public:
    Board() : WindowModel("Board") {
        title = placedControl(150, 150, 0, 0, "Title");
        note = placedControl(150, 600, 1500, 300, "Short");
        card = placedControl(1500, 1500, 1065, 1440);
        card.picture = "ka";
        other = placedControl(1800, 1500, 1065, 1440);
        other.picture = "back1";
        ok = placedControl(3000, 3000, 1200, 375, "OK");
        probe = placedControl(300, 3000, 600, 300);
        addControl("title", title);
        addControl("note", note);
        addControl("card", card);
        addControl("other", other);
        addControl("ok", ok);
        addControl("probe", probe);
    }
    bool click(const std::string& name) override {
        clicks.push_back(name);
        return true;
    }
    Control title, note, card, other, ok, probe;
    std::vector<std::string> clicks;
};

// A widget that counts how often it is shown or hidden.
class Probe final : public QWidget {
  public:
    using QWidget::QWidget;
    void setVisible(bool visible) override {
        ++visibilityCalls;
        QWidget::setVisible(visible);
    }
    int visibilityCalls = 0;
};

struct BindingsTest : ::testing::Test {
    BindingsTest() {
        parent.resize(400, 300);
        title = bindings.label(&parent, "title", LabelStyle(timesFont(9.75, true)));
        note = bindings.label(&parent, "note",
                              LabelStyle(timesFont(9.75), Qt::AlignLeft | Qt::AlignTop, true));
        card = bindings.picture(&parent, "card", true);
        other = bindings.picture(&parent, "other");
        bindings.raiseWhenMoved("card");
        ok = bindings.button(&parent, "ok", timesFont(9.75));
        probe = new Probe(&parent);
        bindings.bind("probe", probe);
        bindings.watch([this] { return board.title.caption; },
                       [this](const std::string&) { ++titleWatched; });
        bindings.refresh();
        parent.show();
    }

    QApplication& qt = testing::qtApp();
    QWidget parent;
    Board board;
    Bindings bindings{board, [this](const std::string& name) { board.click(name); }};
    QLabel* title = nullptr;
    QLabel* note = nullptr;
    PictureBox* card = nullptr;
    PictureBox* other = nullptr;
    QPushButton* ok = nullptr;
    Probe* probe = nullptr;
    int titleWatched = 0;
};

TEST_F(BindingsTest, ARefreshTouchesOnlyWhatChangedSinceItWasShown) {
    EXPECT_EQ(probe->visibilityCalls, 1);
    EXPECT_EQ(titleWatched, 1);
    EXPECT_TRUE(bindings.refresh().isEmpty());
    EXPECT_TRUE(bindings.refresh().isEmpty());
    EXPECT_EQ(probe->visibilityCalls, 1) << "an unchanged control leaves its widget alone";
    EXPECT_EQ(titleWatched, 1) << "an unchanged value is not applied again";

    board.title.caption = "Another title";
    board.ok.enabled = false;
    bindings.refresh();
    EXPECT_EQ(probe->visibilityCalls, 1) << "other controls' changes leave it alone";
    EXPECT_EQ(titleWatched, 2);
    EXPECT_EQ(title->text(), QStringLiteral("Another title"));
    EXPECT_FALSE(ok->isEnabled());

    board.probe.visible = false;
    bindings.refresh();
    EXPECT_EQ(probe->visibilityCalls, 2);
    EXPECT_FALSE(probe->isVisible());
    bindings.refresh();
    EXPECT_EQ(probe->visibilityCalls, 2);
}

TEST_F(BindingsTest, LabelsFollowTheirTextColourAndPlace) {
    const QSize shortTitle = title->size();
    EXPECT_EQ(title->pos(), QPoint(10, 10));
    board.title.caption = "A title much longer than the first";
    board.title.color = 0xFF0000;
    board.title.left = 300;
    bindings.refresh();
    EXPECT_EQ(title->pos(), QPoint(20, 10));
    EXPECT_GT(title->width(), shortTitle.width()) << "a label of width 0 fits its text";
    EXPECT_EQ(title->palette().color(QPalette::WindowText), QColor(Qt::red));

    // A wrapped label keeps its width and grows downwards to hold a text of many lines.
    EXPECT_EQ(note->geometry(), QRect(10, 40, 100, 20));
    board.note.caption = "A note long enough to need several lines in a box this narrow";
    bindings.refresh();
    EXPECT_EQ(note->width(), 100);
    EXPECT_GT(note->height(), 20);
    EXPECT_EQ(note->text().toStdString(), board.note.caption);
}

TEST_F(BindingsTest, MovesAreReportedWhereTheyHappenAndAFlyingCardLiesOnTop) {
    const QRect before = card->geometry();
    EXPECT_EQ(before, QRect(100, 100, 71, 96));
    // Onto the other card, which was made after it.
    board.card.left = 2100;
    const QRegion moved = bindings.refresh();
    const QRect after(140, 100, 71, 96);
    EXPECT_EQ(card->geometry(), after);
    EXPECT_EQ(moved, QRegion(before) + QRegion(after));
    EXPECT_EQ(parent.childAt(after.center()), card) << "the card lies above the others";

    // A diagonal step is one rectangle over both places; a jump far away is only its two
    // places, not the table between them.
    board.card.left += 150;
    board.card.top += 150;
    const QRect step(150, 110, 71, 96);
    EXPECT_EQ(bindings.refresh(), QRegion(after.united(step)));
    board.card.left = 6000;
    const QRect far(400, 110, 71, 96);
    const QRegion jumped = bindings.refresh();
    EXPECT_EQ(jumped, QRegion(step) + QRegion(far));
    EXPECT_FALSE(jumped.contains(QPoint(300, 150)));

    // A picture that is not on the screen moves without a repaint; a new picture shows.
    board.other.visible = false;
    bindings.refresh();
    board.other.left = 150;
    board.other.picture = "ck";
    EXPECT_TRUE(bindings.refresh().isEmpty());
    EXPECT_EQ(other->pos(), QPoint(10, 100));
    EXPECT_FALSE(other->isVisible());
}

TEST_F(BindingsTest, ClicksReachTheModelByTheControlsName) {
    QTest::mouseClick(ok, Qt::LeftButton);
    QTest::mouseClick(card, Qt::LeftButton);
    QTest::mouseClick(card, Qt::RightButton);  // only the left button clicks
    QTest::mouseClick(other, Qt::LeftButton);  // a picture that takes no clicks
    QTest::mouseClick(title, Qt::LeftButton);  // nor does this label
    EXPECT_EQ(board.clicks, (std::vector<std::string>{"ok", "card"}));
    board.ok.enabled = false;
    bindings.refresh();
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_EQ(board.clicks.size(), 2u) << "a disabled button takes no click";
    EXPECT_EQ(bindings.widget("card"), card);
    EXPECT_EQ(bindings.widget("none"), nullptr);
    EXPECT_THROW(bindings.label(&parent, "none", LabelStyle(timesFont(9.75))), std::logic_error);
}

// The rules window shows the wall clock; with no timer of its own it shows each new second
// that the game's clock tick gives it while it is open.
TEST(ModalWindows, AnOpenWindowShowsWhatAStepOfTheGamesTimersChanged) {
    testing::qtApp();
    registerWindowViews();
    QTemporaryDir dir;
    VirtualClock clock;
    Random random{1};
    TableApp app(clock, random, GameSetup{dir.path().toStdString(), true});
    app.window().show();
    app.platform().afterStep();
    std::vector<QString> seen;
    auto* watch = new QTimer;
    QObject::connect(watch, &QTimer::timeout, watch, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal->objectName() != QStringLiteral("Form6")) return;
        watch->stop();
        watch->deleteLater();
        // Whatever is seen, the window is closed at the end, so that the test goes on.
        if (auto* time = modal->findChild<QLabel*>(QStringLiteral("Lbl_time"))) {
            seen.push_back(time->text());
            for (std::int64_t ms : {1000, 2000}) {
                clock.advanceTo(ms);
                app.driver().reschedule();
                const QString last = seen.back();
                if (!QTest::qWaitFor([&] { return time->text() != last; }, 2000))
                    ADD_FAILURE() << "at " << ms << " ms the window still shows "
                                  << last.toStdString();
                seen.push_back(time->text());
            }
        }
        if (auto* ok = modal->findChild<QPushButton*>(QStringLiteral("Command1"))) ok->click();
    });
    watch->start(5);
    app.window().forward([&] { app.game().menu("hghg"); });
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen.back().toStdString(), app.game().Lbl_time.caption);
    for (std::size_t k = 1; k < seen.size(); ++k)
        EXPECT_NE(seen[k], seen[k - 1]) << k;
}

}  // namespace
}  // namespace trimba
