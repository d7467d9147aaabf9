// SPDX-License-Identifier: GPL-3.0-or-later
// What the Qt views add to their window models: the name entry that Escape
// cannot close and that refuses a name beginning with a digit, the records
// window's red row, and the fonts of every window.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFontInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "records/name_entry_window.h"
#include "records/records_window.h"
#include "settings/card_back_window.h"
#include "settings/information_windows.h"
#include "settings/speed_window.h"
#include "view_fixture.h"

namespace trimba {
namespace {

using testing::typeKeys;
using testing::Views;

TEST_F(Views, NameEntryStaysOpenOnEscapeAndWithoutACloseBox) {
    // This form belongs to the game, so the test holds a reference to it instead of building its
    // own.
    Form5& form = game->nameEntry();
    auto view = open(form);
    ASSERT_TRUE(view);
    EXPECT_FALSE(view->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(view->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(view->windowFlags() & Qt::WindowMaximizeButtonHint);

    // Escape is sent to the dialog and then to the text field, because a key the field does not
    // use travels up to its parent, where a QDialog answers Escape with reject().
    QTest::keyClick(view.get(), Qt::Key_Escape);
    auto* text = view->findChild<QLineEdit*>("Text1");
    ASSERT_NE(text, nullptr);
    QTest::keyClick(text, Qt::Key_Escape);
    view->reject();
    view->close();  // what the window manager's close asks for
    // Lets any close that was only queued take effect before the window is checked.
    QApplication::processEvents();
    EXPECT_TRUE(view->isVisible());
    EXPECT_TRUE(form.isOpen());
}

TEST_F(Views, NameEntryRefusesAFirstDigitThenTakesALetter) {
    Form5& form = game->nameEntry();
    auto view = open(form);
    ASSERT_TRUE(view);
    auto* text = view->findChild<QLineEdit*>("Text1");
    auto* ok = view->findChild<QPushButton*>("Command1");
    ASSERT_NE(text, nullptr);
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(text->text(), QStringLiteral("Игрок"));
    // The selection matters for the next step: the first key typed replaces it, so the field holds
    // "1ivan" and not the old name with something added.
    EXPECT_EQ(text->selectedText(), QStringLiteral("Игрок")) << "typing replaces the name";

    typeKeys(text, QStringLiteral("1ivan"));
    EXPECT_EQ(text->text(), QStringLiteral("1ivan"));
    // The fixture's platform records the message box and answers at once, so the click returns
    // without anyone to press OK.
    QTest::mouseClick(ok, Qt::LeftButton);
    // Stops the test if no box came up, since the next line reads the first one.
    ASSERT_EQ(platform.boxes.size(), 1u);
    EXPECT_EQ(platform.boxes[0].text, "Вводите первый символ буквенный");
    EXPECT_TRUE(view->isVisible());
    EXPECT_TRUE(form.isOpen());
    EXPECT_EQ(text->selectedText(), QStringLiteral("1ivan")) << "the refused name is selected";

    // Replaces the selected "1ivan". The text has 24 characters: 5 + 1 + 7 + 1 + 3 = 17 reach the
    // end of the third word, and the remaining 7 are dropped.
    typeKeys(text, QStringLiteral("Очень длинное имя игрока"));
    EXPECT_EQ(text->text().size(), 17) << "the field takes 17 characters";
    QTest::keyClick(text, Qt::Key_Return);  // Enter presses the default button
    // Still the one box from the refusal, so the name beginning with a letter was accepted without
    // a message.
    EXPECT_EQ(platform.boxes.size(), 1u);
    EXPECT_FALSE(form.isOpen());
    EXPECT_FALSE(view->isVisible());
    EXPECT_EQ(form.Text1.caption, "Очень длинное имя");
}

TEST_F(Views, RecordsWindowShowsTheNewRowInRed) {
    std::string file;
    // k % 10 keeps the minutes at two digits: row 2 reads "00:02:00  Row 2" and row 10 reads
    // "00:00:00  Row 10".
    for (int k = 1; k <= 10; ++k)
        file += "00:0" + std::to_string(k % 10) + ":00  Row " + std::to_string(k) + "\r\n";
    {
        // The inner block destroys the QFile, which writes out and closes it before a records
        // window opens.
        QFile out(dir.filePath("trimba2.dll"));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(file.data(), static_cast<qint64>(file.size()));
    }
    // With 2 the second row must be red; 0 matches no row from 1 to 10, so every row must be
    // black.
    for (int nnn : {2, 0}) {
        SCOPED_TRACE(nnn);
        // Set before the form is built and opened, so the window already finds the row to mark.
        game->nnn = nnn;
        Form3 form(*game);
        auto view = open(form);
        ASSERT_TRUE(view);
        for (int k = 1; k <= 10; ++k) {
            for (const char* base : {"recc", "reden"}) {
                const QString name = QString("%1(%2)").arg(base).arg(k);
                auto* label = view->findChild<QLabel*>(name);
                ASSERT_NE(label, nullptr) << name.toStdString();
                const QColor expected = k == nnn ? QColor(Qt::red) : QColor(Qt::black);
                EXPECT_EQ(label->palette().color(QPalette::WindowText), expected)
                    << name.toStdString();
            }
        }
        // A line is split after the 8 characters of its time, and both blanks stay in front of the
        // name in the other label.
        EXPECT_EQ(view->findChild<QLabel*>("reden(2)")->text(), QStringLiteral("00:02:00"));
        EXPECT_EQ(view->findChild<QLabel*>("recc(2)")->text(), QStringLiteral("  Row 2"));
        QTest::mouseClick(view->findChild<QPushButton*>("Command1"), Qt::LeftButton);
        EXPECT_FALSE(view->isVisible());
    }
}

// Every text of every window is laid out without OpenType shaping, in the Liberation face
// that stands in for the font the window names.
TEST_F(Views, EveryWindowLaysItsTextOutPlainlyInALiberationFace) {
    // The models are built outside the loop, while each view lives for one turn, so a view is gone
    // before its model.
    Form2 backs(*game);
    Form3 records(*game);
    Form7 speed(*game);
    Form6 rules(*game);
    Form8 about;
    Form4 advertisement;
    frmSplash splash(*game);
    for (WindowModel* window :
         std::initializer_list<WindowModel*>{&backs, &records, &game->nameEntry(), &speed, &rules,
                                             &about, &advertisement, &splash}) {
        SCOPED_TRACE(window->name());
        auto view = open(*window);
        ASSERT_TRUE(view);
        const QList<QWidget*> widgets = view->findChildren<QWidget*>();
        // An empty list would let the loop below pass without checking anything.
        ASSERT_FALSE(widgets.isEmpty());
        for (const QWidget* widget : widgets) {
            SCOPED_TRACE(widget->objectName().toStdString());
            EXPECT_TRUE(widget->font().styleStrategy() & QFont::PreferNoShaping);
            // QFontInfo tells which font was really found, whereas the widget's QFont would only
            // repeat the family asked for.
            EXPECT_TRUE(QFontInfo(widget->font()).family().startsWith("Liberation "))
                << QFontInfo(widget->font()).family().toStdString();
        }
    }
}

}  // namespace
}  // namespace trimba
