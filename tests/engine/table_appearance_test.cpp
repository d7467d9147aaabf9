// SPDX-License-Identifier: GPL-3.0-or-later
// The table's surfaces and the card-back window Form2.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "settings/card_back_window.h"
#include "support/test_table.h"

namespace trimba {
namespace {

TEST(TableSurface, EachCommandSetsItsSurfaceAndOakKeepsTheColour) {
    // The blue cloth set beforehand is what gives the "der" row its 0x0000C0: oak brings a picture
    // and leaves the colour as it was. The other rows expect an empty picture.
    struct Case {
        const char* command;
        int ssh;
        std::uint32_t color;
        const char* picture;
    };
    // Each starts from the blue cloth.
    const Case cases[] = {
        {"green", 0, 0x008000, ""},
        {"der", 1, 0x0000C0, "wood"},
        {"blue", 2, 0x0000C0, ""},
        {"black", 3, 0x000000, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        testing::TestTable t;
        Game& g = t.game();
        g.menu("blue");
        g.menu(c.command);
        EXPECT_EQ(g.ssh, c.ssh);
        EXPECT_EQ(g.backColor, c.color);
        EXPECT_EQ(g.picture, c.picture);
        // One sound for each of the two commands, even when "blue" is chosen twice.
        EXPECT_EQ(t.platform().sounds, (std::vector<std::string>{"1.dll", "1.dll"}));
    }
}

// What the card-back window looked like when it opened.
struct Opened {
    std::vector<bool> highlights;  // Shape1 .. Shape6
    std::string picture;
    std::uint32_t color = 0;
};

// The callback set in SetUp serves every window a test opens, so `opened` holds the latest one.
// `t` must stay declared before `g`, which is bound to its game.
struct CardBacks : ::testing::Test {
    testing::TestTable t;
    Game& g = t.game();
    Opened opened;
    std::function<void(Form2&)> act;  // what the user does in the window

    void SetUp() override {
        t.platform().onModal = [this](WindowModel& w) {
            // A failed assertion leaves the callback here, before the static_cast, which checks
            // nothing itself.
            ASSERT_EQ(w.name(), "Form2");
            auto& f = static_cast<Form2&>(w);
            // Without the reset a second window would append to the first one's highlights, giving
            // twelve values where six are compared.
            opened = {};
            for (int n = 1; n <= 6; ++n)
                opened.highlights.push_back(f.Shape[n].visible);
            opened.picture = f.picture;
            opened.color = f.backColor;
            if (act) act(f);
        };
    }
};

TEST_F(CardBacks, TheChosenBackIsHighlightedAndNoneForOthers) {
    struct Case {
        int rsh;
        int highlighted;  // 0: none
    };
    // 9 and 0 name no back in the window, so no shape may light up.
    const Case cases[] = {{1, 1}, {4, 4}, {6, 6}, {9, 0}, {0, 0}};
    for (const Case& c : cases) {
        g.rsh = c.rsh;
        g.menu("rub");
        std::vector<bool> expected(6, false);
        if (c.highlighted) expected[c.highlighted - 1] = true;
        EXPECT_EQ(opened.highlights, expected) << c.rsh;
    }
    // All five cases share one table, so the records add up to five windows and five sounds.
    EXPECT_EQ(t.platform().windows, std::vector<std::string>(5, "Form2"));
    EXPECT_EQ(t.platform().sounds, std::vector<std::string>(5, "1.dll"));
}

TEST_F(CardBacks, TheWindowTakesTheTablesLook) {
    g.menu("blue");
    // Oak after blue keeps 0x0000C0, so the window must take over both picture and colour. Black
    // later has to clear the picture too.
    g.menu("der");
    g.menu("rub");
    EXPECT_EQ(opened.picture, "wood");
    EXPECT_EQ(opened.color, 0x0000C0u);
    g.menu("black");
    g.menu("rub");
    EXPECT_EQ(opened.picture, "");
    EXPECT_EQ(opened.color, 0x000000u);
}

TEST_F(CardBacks, AChosenBackReachesTheOpponentsAndThePileButNotTheUsersFaces) {
    g.Timm();  // back 6 everywhere
    for (int k = 1; k <= 3; ++k)
        g.pc1[k].picture = "ka";  // the user's cards show their faces
    bool closedByItself = false;
    act = [&](Form2& f) {
        EXPECT_TRUE(f.click("Image3"));
        EXPECT_EQ(g.rsh, 3);
        // The click changes `rsh` and this picture at once, while the opponents' cards wait for
        // the window's timer.
        EXPECT_EQ(g.com2[0].picture, "back3");
        EXPECT_EQ(g.com1[1].picture, "back6");  // not before the window's step
        // Lets the timer fire in virtual time. Whether the window is open must be read before the
        // callback returns, because the platform double closes it afterwards.
        t.run(5);
        closedByItself = !f.isOpen();
    };
    g.menu("rub");
    EXPECT_TRUE(closedByItself);
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(g.com1[k].picture, "back3");
        EXPECT_EQ(g.com2[k].picture, "back3");
        EXPECT_EQ(g.com3[k].picture, "back3");
        EXPECT_EQ(g.Im[k].picture, "back3");
        // The new back must not cover cards that already show their faces.
        EXPECT_EQ(g.pc1[k].picture, "ka");
    }
    EXPECT_EQ(g.Im[0].picture, "back3");
    // The window's timer leaves with it.
    EXPECT_EQ(g.scheduler().find("Form2.Timer1"), -1);
    ASSERT_TRUE(g.writeOptions());
    // The chosen back is the first value. Each number stands between blanks and ends with CR LF,
    // and the comparison is byte for byte.
    EXPECT_EQ(t.dir().read("option.dll"), " 3 \r\n 0 \r\n 200 \r\n");
}

TEST_F(CardBacks, ClosingTheWindowChangesNothing) {
    g.Timm();
    act = [](Form2& f) {
        EXPECT_TRUE(f.hasCloseBox());
        f.closeBox();
        EXPECT_FALSE(f.isOpen());
        EXPECT_FALSE(f.click("Image7"));
    };
    g.menu("rub");
    // 6 is the back that Timm set, so the close box must leave both the number and the pictures.
    EXPECT_EQ(g.rsh, 6);
    EXPECT_EQ(g.com2[0].picture, "back6");
    EXPECT_EQ(g.com1[2].picture, "back6");
    // The timer has to go on this path as well, not just after a choice.
    EXPECT_EQ(g.scheduler().find("Form2.Timer1"), -1);
}

TEST_F(CardBacks, TheWindowsMouseCursorShowsTheIconFrame) {
    std::string cursor;
    act = [&](Form2& f) { cursor = f.cursor; };
    g.iconFrame = "ico1";
    g.menu("rub");
    EXPECT_EQ(cursor, "ico1");
}

}  // namespace
}  // namespace trimba
