// SPDX-License-Identifier: GPL-3.0-or-later
// The clocks and decorations of the table, and the screen check when the table opens.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/test_table.h"

namespace trimba {
namespace {

using testing::TestTable;

TEST(Clocks, TheGameClockCountsOnAcrossMidnight) {
    TestTable t;
    Game& g = t.game();
    WallTime lateEvening;
    lateEvening.year = 2026;
    lateEvening.month = 5;
    lateEvening.day = 6;
    lateEvening.hour = 23;
    lateEvening.minute = 59;
    lateEvening.second = 30;
    t.clock().setWallStart(lateEvening);
    g.command([&] { g.Form_Load(); });

    // The `at` values are absolute virtual times in milliseconds, so the rows must stay in
    // ascending order: the loop runs only the difference from the current time. The row at 65000
    // puts 65 s on top of 23:59:30, which gives 00:00:35 of the next day, while the game clock
    // simply reads 00:01:05.
    struct Sample {
        std::int64_t at;
        const char *timer, *time, *date;
    };
    const Sample samples[] = {
        {1000, "00:00:01", "23:59:31", "06.05.2026"},
        {29000, "00:00:29", "23:59:59", "06.05.2026"},
        {65000, "00:01:05", "00:00:35", "07.05.2026"},
        {3600000 + 125000, "01:02:05", "01:01:35", "07.05.2026"},
    };
    for (const Sample& s : samples) {
        t.run(s.at - t.clock().steadyMs());
        EXPECT_EQ(g.l_timer.caption, s.timer);
        EXPECT_EQ(g.tnow, s.timer);
        EXPECT_EQ(g.Lbl_time.caption, s.time);
        EXPECT_EQ(g.Lbl_date.caption, s.date);
    }
}

// A window that keeps what the decorations gave it.
class Watcher final : public WindowModel {
  public:
    Watcher() : WindowModel("Watcher") {}
    void decorate(const std::string& frame, const std::string& time, const std::string&) override {
        // Only a change of frame is stored, so repeated calls with the same frame add nothing and
        // the list shows the bare alternation.
        if (frames.empty() || frames.back() != frame) frames.push_back(frame);
        lastTime = time;
    }
    std::vector<std::string> frames;
    std::string lastTime;
};

TEST(Clocks, TheIconFramesAlternateOnTheTableAndInOpenWindows) {
    TestTable t;
    Game& g = t.game();
    std::vector<std::string> table;
    // The hook stands in for the user's time inside the modal window. It drives the clock for five
    // steps of 250 ms, 1250 ms in all, which is why the window last saw 10:00:01. It must be set
    // before showModal.
    t.platform().onModal = [&](WindowModel&) {
        for (int tick = 1; tick <= 5; ++tick) {
            t.run(250);
            table.push_back(g.Image8.picture);
        }
    };
    Watcher w;
    g.showModal(w);
    EXPECT_EQ(table, (std::vector<std::string>{"ico0", "ico1", "ico0", "ico1", "ico0"}));
    EXPECT_EQ(w.frames, (std::vector<std::string>{"ico0", "ico1", "ico0", "ico1", "ico0"}));
    EXPECT_EQ(w.lastTime, "10:00:01");
    EXPECT_EQ(g.iconFrame, "ico0");
}

TEST(ScreenCheck, ASmallScreenEndsTheProgramAndATallWindowIsResized) {
    struct Case {
        int height;
        bool ends;
        int width, heightAfter;
    };
    // The rows sit on both sides of each limit: 7999 ends the program and 8000 does not, 10000
    // keeps the smaller window and 10001 gets the larger one.
    const Case cases[] = {
        {7999, true, 11985, 8415},   {8000, false, 11985, 8415},  {10000, false, 11985, 8415},
        {10001, false, 12045, 9045}, {20000, false, 12045, 9045},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        TestTable t;
        Game& g = t.game();
        g.Form_Activate(c.height);
        EXPECT_EQ(t.platform().quitCalled, c.ends);
        EXPECT_EQ(g.windowVisible, !c.ends);
        EXPECT_EQ(g.windowWidth, c.width);
        EXPECT_EQ(g.windowHeight, c.heightAfter);
        if (c.ends) {
            // An assertion that stops the test, because the next line indexes the first box.
            ASSERT_EQ(t.platform().boxes.size(), 1u);
            const MessageBoxRequest& box = t.platform().boxes[0];
            EXPECT_EQ(box.text, "Переведите режим экрана в размер 800х600");
            EXPECT_EQ(box.title, "Настройте экран.");
            EXPECT_EQ(box.icon, MsgIcon::Information);
            EXPECT_EQ(box.buttons, MsgButtons::Ok);
        } else {
            EXPECT_TRUE(t.platform().boxes.empty());
            // Activation itself fills in the time and date; the test never advances the clock
            // here.
            EXPECT_EQ(g.Lbl_time.caption, "10:00:00");
            EXPECT_EQ(g.Lbl_date.caption, "01.01.2026");
        }
    }
}

}  // namespace
}  // namespace trimba
