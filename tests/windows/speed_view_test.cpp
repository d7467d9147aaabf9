// SPDX-License-Identifier: GPL-3.0-or-later
// The speed window on the screen: the current speed's button holds the focus, so that Enter
// confirms it, and no button does when the speed is none of the five.

#include <QPushButton>
#include <QTest>

#include "settings/speed_window.h"
#include "view_fixture.h"

namespace trimba {
namespace {

using testing::Views;

TEST_F(Views, SpeedWindowFocusesTheCurrentSpeedAndEnterTakesIt) {
    struct Case {
        int xx;
        const char* focused;  // "" when no button holds the focus
    };
    const Case cases[] = {{75, "Command1"}, {125, "Command3"}, {700, "Command5"}, {150, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xx);
        game->xx = c.xx;
        Form7 form(*game);
        auto view = open(form);
        ASSERT_TRUE(view);
        QWidget* focus = view->focusWidget();
        const QString focusName = focus ? focus->objectName() : QString();
        if (*c.focused) {
            EXPECT_EQ(focusName, QString::fromLatin1(c.focused));
            QTest::keyClick(focus, Qt::Key_Return);
            EXPECT_FALSE(form.isOpen());
            EXPECT_FALSE(view->isVisible());
        } else {
            EXPECT_EQ(qobject_cast<QPushButton*>(focus), nullptr) << focusName.toStdString();
            QTest::keyClick(view.get(), Qt::Key_Return);
            EXPECT_TRUE(form.isOpen()) << "Enter chooses nothing when no speed is current";
        }
        EXPECT_EQ(game->xx, c.xx);
    }
}

}  // namespace
}  // namespace trimba
