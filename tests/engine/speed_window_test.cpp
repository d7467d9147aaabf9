// SPDX-License-Identifier: GPL-3.0-or-later
// The dealing-speed window: the current speed's highlight and focus, and the choice.

#include <gtest/gtest.h>

#include <string>

#include "settings/speed_window.h"
#include "support/test_table.h"

namespace trimba {
namespace {

using testing::TestTable;

// The values are copied before `act` runs, so a click made by `act` cannot alter what the tests
// compare.
struct Opened {
    std::string name;
    std::vector<bool> highlights;
    std::string focused;
};

// Opens the speed window from the menu with the table's speed at `xx`; `act` may click it.
Opened openSpeedWindow(TestTable& table, int xx,
                       const std::function<void(WindowModel&)>& act = {}) {
    table.game().xx = xx;
    Opened seen;
    // The callback refers to locals of this call, so it serves only windows opened before the
    // return. The tests here call this function once per table.
    table.platform().onModal = [&](WindowModel& w) {
        // A cast to a reference throws on any other window type, which fails the test before a
        // wrong field is read.
        auto& form = dynamic_cast<Form7&>(w);
        seen.name = w.name();
        for (const Control& s : form.Shape)
            seen.highlights.push_back(s.visible);
        seen.focused = form.focused;
        if (act) act(w);
    };
    table.game().menu("speed");
    return seen;
}

TEST(SpeedWindow, HighlightsAndFocusesTheCurrentSpeedOnly) {
    struct Case {
        int xx;
        int button;  // 1..5, 0 for none
    };
    // The last four speeds belong to no button. 150 lies between 125 and 200, so a match by
    // nearest value or by range would show up here.
    const Case cases[] = {{75, 1},  {100, 2}, {125, 3},  {200, 4},  {700, 5},
                          {150, 0}, {0, 0},   {-200, 0}, {32767, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE("xx " + std::to_string(c.xx));
        TestTable table;
        const Opened seen = openSpeedWindow(table, c.xx);
        EXPECT_EQ(seen.name, "Form7");
        // This must stop the test, as the loop below indexes five elements.
        ASSERT_EQ(seen.highlights.size(), 5u);
        for (int k = 1; k <= 5; ++k)
            EXPECT_EQ(seen.highlights[k - 1], k == c.button) << "Shape" << k;
        EXPECT_EQ(seen.focused, c.button ? "Command" + std::to_string(c.button) : "");
        EXPECT_EQ(table.platform().sounds, std::vector<std::string>{"1.dll"});
        EXPECT_EQ(table.game().xx, c.xx) << "opening alone changes nothing";
    }
}

TEST(SpeedWindow, AButtonSetsItsSpeedAndClosesTheCloseBoxKeepsTheOld) {
    struct Case {
        std::string control;
        int xx;
    };
    // Each case opens at 150, which no button sets, so a button that did nothing would be noticed.
    // The close box must leave that 150 in place.
    const Case cases[] = {{"Command1", 75},  {"Command2", 100}, {"Command3", 125},
                          {"Command4", 200}, {"Command5", 700}, {"close box", 150}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        TestTable table;
        bool closed = false;
        openSpeedWindow(table, 150, [&](WindowModel& w) {
            if (c.control == "close box") {
                ASSERT_TRUE(w.hasCloseBox());
                w.closeBox();
            } else {
                ASSERT_TRUE(w.click(c.control));
            }
            // Read inside the callback, because the platform double closes the window itself once
            // the callback returns.
            closed = !w.isOpen();
        });
        EXPECT_TRUE(closed);
        EXPECT_EQ(table.game().xx, c.xx);
    }
}

TEST(SpeedWindow, OtherControlsAreNotClickable) {
    TestTable table;
    // At 200 the highlight is on Shape4, so even the shape that is showing must refuse a click.
    openSpeedWindow(table, 200, [](WindowModel& w) {
        EXPECT_FALSE(w.click("Shape4"));
        EXPECT_FALSE(w.click("Command6"));
        EXPECT_TRUE(w.isOpen());
    });
    EXPECT_EQ(table.game().xx, 200);
}

}  // namespace
}  // namespace trimba
