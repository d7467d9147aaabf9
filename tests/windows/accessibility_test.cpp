// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader finds in the table window, read through Qt's accessibility interface
// as an assistive technology reads it: the names of the cards, the money and the buttons in
// the middle of a deal and at the showdown, the words said as they are said, and the same
// table in English. Also the keys that work the table without a mouse.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "qt_app.h"
#include "table_fixture.h"
#include "windows/table_app.h"
#include "windows/window_views.h"

namespace trimba {
namespace {

struct Node {
    QString name, description;
    QAccessible::Role role = QAccessible::NoRole;
    bool invisible = false;
};

// Every object of the window's accessible tree that has an object name, by that name.
void readTree(QAccessibleInterface* node, std::map<QString, Node>& out) {
    if (node == nullptr) return;
    if (QObject* object = node->object(); object && !object->objectName().isEmpty())
        out[object->objectName()] = {node->text(QAccessible::Name),
                                     node->text(QAccessible::Description), node->role(),
                                     node->state().invisible != 0};
    for (int i = 0; i < node->childCount(); ++i)
        readTree(node->child(i), out);
}

std::map<QString, Node> treeOf(QWidget* window) {
    std::map<QString, Node> tree;
    readTree(QAccessible::queryAccessibleInterface(window), tree);
    return tree;
}

using testing::ready;

// Prints the tree as the report shows it: name, role, accessible name and description.
void printTree(const char* heading, const std::map<QString, Node>& tree) {
    std::printf("---- %s\n", heading);
    for (const auto& [object, node] : tree) {
        if (node.invisible || node.name.isEmpty()) continue;
        std::printf("%-10s role %-3d  \"%s\"%s%s\n", qPrintable(object), int(node.role),
                    qPrintable(node.name), node.description.isEmpty() ? "" : "  — ",
                    qPrintable(node.description));
    }
}

TEST(Accessibility, TheTableReadsItsCardsMoneyAndButtonsDuringADealAndAtTheShowdown) {
    testing::qtApp();
    registerWindowViews();
    std::vector<QString> said;  // the word labels' names while their words show

    QTemporaryDir dir;
    VirtualClock clock;
    Random random{2};
    TableApp app(clock, random, GameSetup{dir.path().toStdString(), false});
    Game& g = app.game();

    std::map<QString, Node> atTurn, atShowdown, english;
    QString boxText, boxTitle;
    bool steered = false, folded = false, done = false;
    QTimer pump;
    QObject::connect(&pump, &QTimer::timeout, [&] {
        if (done || app.platform().quitting()) return;
        if (!steered && g.scheduler().armed(g.Timer4)) {
            steered = true;
            g.pinDum(6);
            g.forceNextDeal(
                {"kk", "hh", "pa", "ka", "k0", "kj", "cq", "ck", "c0", "bj", "bq", "b0"});
        }
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            // The showdown: every card face up while its box is open.
            done = true;
            atShowdown = treeOf(&app.window());
            for (const auto& [object, node] : treeOf(box))
                if (node.role == QAccessible::StaticText && !node.name.isEmpty())
                    boxText = node.name;
            boxTitle = box->windowTitle();
            for (QAbstractButton* b : box->buttons())
                QTimer::singleShot(0, b, [b] { b->click(); });
            return;
        }
        // The splash closes by itself as time runs; no other window is expected.
        if (modal != nullptr && modal->objectName() != QStringLiteral("frmSplash")) return;
        for (const char* label : {"l_w1", "l_w2", "l_w3"}) {
            const Control& c = *g.control(label);
            const QString name = treeOf(&app.window())[QString::fromLatin1(label)].name;
            if (c.visible && g.sl != 0 && (said.empty() || said.back() != name))
                said.push_back(name);
        }
        if (modal == nullptr && !folded && steered && ready(g.Command10)) {
            folded = true;
            atTurn = treeOf(&app.window());
            QTest::mouseClick(app.window().widgetOf("Command10"), Qt::LeftButton);
            return;
        }
        testing::moveTimeOnWhenNothingIsDue(app, clock);
    });
    pump.start(0);
    app.start();
    QTRY_VERIFY_WITH_TIMEOUT(done, 60000);
    QTRY_VERIFY_WITH_TIMEOUT(QApplication::activeModalWidget() == nullptr, 5000);
    pump.stop();

    // In the user's turn: his cards by name, the others face down, each with its owner.
    printTree("the table in the user's turn", atTurn);
    EXPECT_EQ(atTurn["pc1(1)"].name, QStringLiteral("король треф"));
    EXPECT_EQ(atTurn["pc1(1)"].description, QStringLiteral("ваша карта 1"));
    EXPECT_EQ(atTurn["pc1(2)"].name, QStringLiteral("Джокер"));
    EXPECT_EQ(atTurn["pc1(3)"].name, QStringLiteral("туз пик"));
    for (const char* card : {"com1(1)", "com2(2)", "com3(3)"})
        EXPECT_EQ(atTurn[card].name, QStringLiteral("карта рубашкой вверх")) << card;
    EXPECT_EQ(atTurn["com2(2)"].description, QStringLiteral("карта Балбеса 2"));
    EXPECT_EQ(atTurn["l_denc1"].name, QStringLiteral("Деньги Труса: 490 $"));
    EXPECT_EQ(atTurn["l_denmy"].name, QStringLiteral("Ваши деньги: 490 $"));
    EXPECT_EQ(atTurn["l_bank"].name, QStringLiteral("БАНК 40 $"));
    EXPECT_EQ(atTurn["Command3"].name, QStringLiteral("Поддерживаю"));
    EXPECT_EQ(atTurn["Command3"].role, QAccessible::Button);
    EXPECT_EQ(atTurn["Command10"].name, QStringLiteral("Пас"));

    // At the showdown every card is named by its face, and the box says who won.
    printTree("the table at the showdown", atShowdown);
    EXPECT_EQ(atShowdown["com1(1)"].name, QStringLiteral("туз треф"));
    EXPECT_EQ(atShowdown["com2(1)"].name, QStringLiteral("дама червей"));
    EXPECT_EQ(atShowdown["com3(3)"].name, QStringLiteral("десятка бубен"));
    EXPECT_EQ(boxTitle, QStringLiteral("Вскрытие показало, что ..."));
    EXPECT_TRUE(boxText.contains(QStringLiteral("выиграл")) ||
                boxText.contains(QStringLiteral("ТРИМБА")))
        << qPrintable(boxText);

    // While an opponent's word shows, his label is named by it (the window also tells the
    // screen reader that the name changed, which the offscreen platform does not pass on).
    ASSERT_FALSE(said.empty());
    for (const QString& word : said)
        EXPECT_TRUE(word.startsWith(QStringLiteral("Слово ")) && word.endsWith(QLatin1Char('.')))
            << qPrintable(word);
    std::printf("---- the words said\n");
    for (const QString& word : said)
        std::printf("%s\n", qPrintable(word));

    // The language menu turns the same table English at once.
    QAction* en = app.window().findChild<QAction*>(QStringLiteral("langEn"));
    ASSERT_NE(en, nullptr);
    en->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(treeOf(&app.window())["Command10"].name, QStringLiteral("Pass"),
                              2000);
    english = treeOf(&app.window());
    printTree("the same table in English", english);
    EXPECT_EQ(english["l_denc1"].name.left(12), QStringLiteral("Coward has: "));
    EXPECT_EQ(english["Command3"].name, QStringLiteral("Call"));
    EXPECT_EQ(app.settings().values().language, "en");
}

}  // namespace
}  // namespace trimba
