// SPDX-License-Identifier: GPL-3.0-or-later
// A whole game in the table window, to its won end: the name entry offers "Игрок" selected,
// the records window shows the new row in red, and the new-game question follows; its No ends
// the program. The game runs on a virtual clock that the test moves on whenever nothing waits
// for the user; the test plays the user's seat and answers every box and window.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <string>
#include <vector>

#include "qt_app.h"
#include "table_fixture.h"
#include "windows/table_app.h"
#include "windows/window_views.h"

namespace trimba {
namespace {

using testing::ready;

// Clicks in an event of its own, so that a box or window the click opens runs its loop
// outside the test's timer, which goes on serving it. A missing button is never clicked, and
// the game then stands still until the test gives up.
void clickLater(QAbstractButton* button) {
    if (button == nullptr) return;
    QTimer::singleShot(0, button, [button] { button->click(); });
}

struct Seen {
    std::vector<std::string> boxes;  // the texts of the message boxes, in order
    std::vector<std::string> order;  // "box", "Form5", "Form3" as they came
    QString nameText, nameSelected;
    std::vector<std::string> redLabels, redRow;
};

TEST(TableWindowGame, AWonGameAsksTheNameShowsTheRecordInRedAndThenAsksForANewGame) {
    testing::qtApp();
    registerWindowViews();
    QTemporaryDir dir;
    VirtualClock clock;
    Random random{3};
    TableApp app(clock, random, GameSetup{dir.path().toStdString(), false});
    Game& g = app.game();
    Seen seen;
    bool steered = false;
    QObject* busy = nullptr;  // the box or window already being answered

    QTimer pump;
    QObject::connect(&pump, &QTimer::timeout, [&] {
        if (app.platform().quitting()) return;
        // After the splash the first deal is being prepared: the opponents get so little that
        // the ante leaves them 5 $ each, and the user gets three aces.
        if (!steered && g.scheduler().armed(g.Timer4)) {
            steered = true;
            g.denc1 = g.denc2 = g.denc3 = 15;
            g.pinDum(12);
            g.forceNextDeal(
                {"ka", "ba", "ca", "k0", "bj", "pq", "b0", "pj", "kq", "p0", "cj", "bq"});
        }
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr && modal->objectName() != QStringLiteral("frmSplash")) {
            if (modal == busy) return;
            busy = modal;
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                const std::string text = box->text().toStdString();
                seen.boxes.push_back(text);
                seen.order.push_back("box");
                const bool question = text == "Вы хотите начать новую игру?";
                for (QAbstractButton* b : box->buttons())
                    if (b->text() == (question ? QStringLiteral("Нет") : QStringLiteral("OK")))
                        clickLater(b);
            } else if (modal->objectName() == QStringLiteral("Form5")) {
                seen.order.push_back("Form5");
                auto* text = modal->findChild<QLineEdit*>(QStringLiteral("Text1"));
                if (text != nullptr) {
                    seen.nameText = text->text();
                    seen.nameSelected = text->selectedText();
                }
                clickLater(modal->findChild<QPushButton*>(QStringLiteral("Command1")));
            } else if (modal->objectName() == QStringLiteral("Form3")) {
                seen.order.push_back("Form3");
                for (QLabel* label : modal->findChildren<QLabel*>()) {
                    const QString name = label->objectName();
                    if (!name.startsWith(QStringLiteral("recc(")) &&
                        !name.startsWith(QStringLiteral("reden(")))
                        continue;
                    if (label->palette().color(QPalette::WindowText) == QColor(Qt::red)) {
                        seen.redLabels.push_back(name.toStdString());
                        seen.redRow.push_back(label->text().toStdString());
                    }
                }
                clickLater(modal->findChild<QPushButton*>(QStringLiteral("Command1")));
            }
            return;
        }
        busy = nullptr;
        // The user's turn, until the showdown an opening asked for has begun.
        const bool userTurn = (ready(g.Command1) || ready(g.Command3) || ready(g.Command10)) &&
                              !g.scheduler().armed(g.Timer25);
        if (userTurn) {
            const bool mayOpen = g.kolvo == 1 || (g.kolvo == 2 && g.stav <= g.denmy);
            const char* name = ready(g.Command1) && mayOpen ? "Command1"
                               : ready(g.Command3)          ? "Command3"
                                                            : "Command10";
            QTest::mouseClick(app.window().widgetOf(name), Qt::LeftButton);
            return;
        }
        testing::moveTimeOnWhenNothingIsDue(app, clock);
    });
    pump.start(0);

    // The game runs in the application's own loop, as the program does, and its last No ends
    // that loop. Waiting by processing events instead would leave the application quitting,
    // so that every later test's message box would close as soon as it opened.
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    giveUp.start(60000);
    app.start();
    EXPECT_EQ(QApplication::exec(), 0) << "the game did not end within a minute";
    pump.stop();
    ASSERT_TRUE(app.platform().quitting());

    ASSERT_GE(seen.boxes.size(), 2u);
    EXPECT_EQ(seen.boxes[seen.boxes.size() - 2].rfind("Вы выиграли партию за ", 0), 0u)
        << seen.boxes[seen.boxes.size() - 2];
    EXPECT_EQ(seen.boxes.back(), "Вы хотите начать новую игру?");
    ASSERT_GE(seen.order.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(seen.order.end() - 4, seen.order.end()),
              (std::vector<std::string>{"box", "Form5", "Form3", "box"}));

    EXPECT_EQ(seen.nameText, QStringLiteral("Игрок"));
    EXPECT_EQ(seen.nameSelected, QStringLiteral("Игрок")) << "typing replaces the offered name";

    // One row in red, its name and its time: the time the won-game box announced.
    ASSERT_EQ(seen.redLabels.size(), 2u);
    const std::string row = seen.redLabels[0].substr(seen.redLabels[0].find('('));
    EXPECT_EQ(seen.redLabels[1].substr(seen.redLabels[1].find('(')), row);
    const std::string won = seen.boxes[seen.boxes.size() - 2];
    const std::string time = won.substr(std::string("Вы выиграли партию за ").size(), 8);
    for (std::size_t i = 0; i < 2; ++i) {
        if (seen.redLabels[i].rfind("recc(", 0) == 0)
            EXPECT_EQ(seen.redRow[i], " Игрок");
        else
            EXPECT_EQ(seen.redRow[i], time);
    }
    EXPECT_TRUE(g.ended());
}

}  // namespace
}  // namespace trimba
