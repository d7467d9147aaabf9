// SPDX-License-Identifier: GPL-3.0-or-later
// The windows that only inform: how they open, what they take from the table, and the
// splash window's six seconds.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "hands/hand_points.h"
#include "settings/information_windows.h"
#include "support/test_table.h"

namespace trimba {
namespace {

using testing::TestTable;

// Opens the information windows, mostly by the commands a player uses, and examines them in the
// platform's modal callback, which runs while the window is open. Whatever is needed later is
// copied into locals there, because a window opened by a command is closed again when the command
// returns. Where only the content counts, a test builds the window itself. The splash also keeps
// timers in the game's scheduler, and these must go when it closes or is destroyed.
TEST(InformationWindows, EachCommandOpensItsWindowWithItsSound) {
    struct Case {
        std::string how;
        std::function<void(Game&)> open;
        std::string window;
        std::vector<std::string> sounds;
    };
    // The menu and F5 play 3.dll before the window, but a click on Label7 opens the same window in
    // silence.
    const Case cases[] = {
        {"menu hghg", [](Game& g) { g.menu("hghg"); }, "Form6", {"6.dll"}},
        {"key F1", [](Game& g) { g.key("F1"); }, "Form6", {"6.dll"}},
        {"menu ывпаы", [](Game& g) { g.menu("ывпаы"); }, "Form8", {"3.dll"}},
        {"key F5", [](Game& g) { g.key("F5"); }, "Form8", {"3.dll"}},
        {"click Label7", [](Game& g) { g.click("Label7"); }, "Form8", {}},
        {"menu reklama", [](Game& g) { g.menu("reklama"); }, "Form4", {"3.dll"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        TestTable table;
        // Starts false, so a command that opens no window fails the check at the end.
        bool okCloses = false;
        std::vector<std::string> soundsWhenShown;
        table.platform().onModal = [&](WindowModel& w) {
            // Copied while the window is showing; a sound played only after it closed would be
            // missing from this list.
            soundsWhenShown = table.platform().sounds;
            EXPECT_TRUE(w.hasCloseBox());
            // A failed ASSERT leaves only this callback, not the whole test; the checks after the
            // command still run.
            ASSERT_NE(w.control("Command1"), nullptr);
            EXPECT_EQ(w.control("Command1")->caption, "&OK");
            EXPECT_TRUE(w.click("Command1"));
            okCloses = !w.isOpen();
        };
        c.open(table.game());
        EXPECT_EQ(table.platform().windows, std::vector<std::string>{c.window});
        EXPECT_EQ(soundsWhenShown, c.sounds) << "the sound plays before the window shows";
        EXPECT_TRUE(okCloses);
        EXPECT_TRUE(table.game().openWindows().empty());
    }
}

TEST(RulesWindow, TakesTheTableSurfaceAndItsFacePictures) {
    struct Case {
        std::uint32_t color;
        std::string picture;
    };
    const Case cases[] = {{0x008000, ""}, {0x0000C0, ""}, {0x000000, ""}, {0x008000, "wood"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture + " " + std::to_string(c.color));
        TestTable table;
        Game& g = table.game();
        g.backColor = c.color;
        g.picture = c.picture;
        // Marked face pictures show that the examples copy the table's own controls.
        for (const char* code : {"ka", "ba", "ca", "pa", "kk", "kq", "kj", "k0", "bq", "cq", "bk"})
            g.control(code)->picture = std::string("face-") + code;
        g.control("k7")->picture = "face-joker";
        std::vector<std::string> pictures;
        // Neither start value appears among the cases, black being 0, so a callback that never ran
        // can't look like a match.
        std::uint32_t color = 1;
        std::string picture = "?";
        table.platform().onModal = [&](WindowModel& w) {
            // A cast to a reference throws if another window was opened, so the wrong form can't
            // be read by mistake.
            auto& form = dynamic_cast<Form6&>(w);
            color = form.backColor;
            picture = form.picture;
            for (int k = 0; k < 24; ++k)
                pictures.push_back(form.control("Image1(" + std::to_string(k) + ")")->picture);
        };
        g.hghg_Click();
        EXPECT_EQ(color, c.color);
        EXPECT_EQ(picture, c.picture);
        // Place k in the list is the picture of Image1(k). Numbers 6 to 8, for instance, are the
        // three aces ka, ba and ca, the example worth 33 points. A card may appear in several
        // examples.
        const std::vector<std::string> expected = {
            "face-joker", "face-kk", "face-kq",    "face-kj", "face-k0", "face-ka",
            "face-ka",    "face-ba", "face-ca",    "face-ca", "face-pa", "face-joker",
            "face-ka",    "face-kk", "face-k0",    "face-kq", "face-bq", "face-cq",
            "face-kq",    "face-bq", "face-joker", "face-kq", "face-bk", "face-pa"};
        EXPECT_EQ(pictures, expected);
    }
}

// Pins the wording and the layout of the rules. The pieces searched for run across the ends of
// sentences, where a missing or doubled blank would show.
TEST(RulesWindow, ItsTextsAndExampleLabels) {
    TestTable table;
    Form6 form(table.game());
    const std::string rules = form.control("Label1(7)")->caption;
    // Searching backwards from position 0 can match only at the very start, so this tests how the
    // text begins.
    EXPECT_EQ(rules.rfind("Смысл игры заключается в выигрыше", 0), 0u);
    EXPECT_NE(rules.find("рекордов. В колоде находятся 21 карта"), std::string::npos);
    EXPECT_NE(rules.find("двое. В игре следует"), std::string::npos);
    EXPECT_NE(rules.find("денег. Карта \"Joker\" соединяет любые карты до большего очка. Ниже"),
              std::string::npos);
    EXPECT_EQ(rules.find("  "), std::string::npos) << "sentences are joined by single blanks";
    const std::string last = "Ниже приведены некоторые комбинации карт дающие определённые очки:";
    // Must come first: with a shorter text the subtraction below would wrap round to a huge
    // position.
    ASSERT_GE(rules.size(), last.size());
    EXPECT_EQ(rules.substr(rules.size() - last.size()), last);

    // Every example label stands 840 twips below its pictures and says its points.
    struct Label {
        int index, left, top;
        const char* text;
        int firstImage;
    };
    // Rows are 1200 twips apart. Label 10 at 4680 belongs to the pictures at 3840, which begin
    // with Image1(6); its other two cards are the next two images.
    const Label labels[] = {
        {0, 1320, 1080, "11-Очков", 0},    {1, 1320, 2280, "11-Очков", 5},
        {2, 1320, 3480, "10-Очков", 1},    {3, 1320, 4680, "10-Очков", 2},
        {4, 1320, 5880, "10-Очков", 3},    {5, 1320, 7080, "10-Очков", 4},
        {10, 6000, 4680, "33-Очка", 6},    {9, 6000, 5880, "33-Очка", 9},
        {8, 6000, 7080, "31-Очко", 12},    {12, 10320, 4680, "31-Очко", 18},
        {13, 10320, 5880, "30-Очков", 15}, {11, 10320, 7080, "11-Очков", 21},
    };
    for (const Label& l : labels) {
        const Control& c = *form.control("Label1(" + std::to_string(l.index) + ")");
        SCOPED_TRACE(l.index);
        EXPECT_EQ(c.caption, l.text);
        EXPECT_EQ(c.left, l.left);
        EXPECT_EQ(c.top, l.top);
        const Control& image = *form.control("Image1(" + std::to_string(l.firstImage) + ")");
        EXPECT_EQ(image.top + 840, l.top);
        EXPECT_LT(image.left + image.width, l.left) << "the label stands to the right";
    }
    EXPECT_EQ(form.control("Label1(6)")->caption, "Правила игры ТРИМБА:");
}

// The points each example label states are the points of the cards shown beside it: a
// single card is worth its value (the ace and the Joker 11, the others 10), three cards
// their hand's points. The cards are read from the pictures the window took from the table,
// and each label's cards are the pictures on its row just left of it.
TEST(RulesWindow, ExampleLabelsStateThePointsOfTheCardsBesideThem) {
    TestTable table;
    Game& g = table.game();
    Form6 form(g);
    // The form is never shown here, so it is activated by hand to take over the table's pictures.
    form.activate();
    const auto singleCardValue = [](const std::string& code) {
        return code == "hh" || (code.size() == 2 && code[1] == 'a') ? 11 : 10;
    };
    int labelsChecked = 0;
    for (int k = 0; k <= 13; ++k) {
        if (k == 6 || k == 7) continue;  // the heading and the rules text
        const Control& label = *form.control("Label1(" + std::to_string(k) + ")");
        SCOPED_TRACE(label.caption);
        std::vector<std::pair<int, std::string>> cards;  // left, code
        for (int n = 0; n < 24; ++n) {
            const Control& image = *form.control("Image1(" + std::to_string(n) + ")");
            // The 2700 twips keep the columns apart. A label at 10320 takes pictures from beyond
            // 7620 up to itself, so those of the middle column, which lie left of 6000, are not
            // counted.
            if (image.top + 840 == label.top && image.left < label.left &&
                image.left > label.left - 2700)
                cards.emplace_back(image.left, image.picture);
        }
        // Puts the cards in the order they are seen from left to right; the points don't depend on
        // it.
        std::sort(cards.begin(), cards.end());
        // Checked before scoring, so a picture that is no card fails under its own name and not as
        // a wrong sum.
        for (const auto& [left, code] : cards)
            ASSERT_TRUE(isCardCode(code)) << "Image1 at " << left << " shows " << code;
        int points = 0;
        if (cards.size() == 1)
            points = singleCardValue(cards[0].second);
        else if (cards.size() == 3)
            points = handPoints(cards[0].second, cards[1].second, cards[2].second);
        else
            FAIL() << cards.size() << " cards beside the label";
        // The number stands before the dash: "11-Очков" gives 11.
        const std::size_t dash = label.caption.find('-');
        ASSERT_NE(dash, std::string::npos);
        EXPECT_EQ(std::stoi(label.caption.substr(0, dash)), points);
        ++labelsChecked;
    }
    // Fourteen labels less the heading and the rules text. The count shows that the loop has
    // skipped no example.
    EXPECT_EQ(labelsChecked, 12);
}

// The callback is entered twice, one call inside the other: the click on the product line in the
// rules opens the advertisement before the first call has returned.
TEST(RulesWindow, ProductLineOpensTheAdvertisementSilentlyAndTheStripFollowsTheClock) {
    TestTable table;
    Game& g = table.game();
    std::vector<std::string> stack;
    table.platform().onModal = [&](WindowModel& w) {
        if (w.name() != "Form6") {
            // The inner call, for the advertisement, notes the open windows while both are up, the
            // lower one first.
            stack.clear();
            for (WindowModel* open : g.openWindows())
                stack.push_back(open->name());
            return;
        }
        // Drops the sound that opening the rules has played, so the list shows the click alone.
        table.platform().sounds.clear();
        EXPECT_TRUE(w.click("Label2(0)"));
        EXPECT_TRUE(w.isOpen()) << "the rules stay open under the advertisement";
        EXPECT_TRUE(table.platform().sounds.empty());

        g.iconFrame = "ico1";
        g.Lbl_time.caption = "10:00:05";
        g.Lbl_date.caption = "06.05.2026";
        // Called directly instead of waiting for a tick; the window already open must take the new
        // time, date and icon.
        g.decorateOpenWindows();
        EXPECT_EQ(w.control("Lbl_time")->caption, "10:00:05");
        EXPECT_EQ(w.control("Lbl_date")->caption, "06.05.2026");
        EXPECT_EQ(w.control("picture1")->picture, "ico1");
        EXPECT_EQ(dynamic_cast<Form6&>(w).cursorFrame, "ico1");
    };
    g.hghg_Click();
    EXPECT_EQ(table.platform().windows, (std::vector<std::string>{"Form6", "Form4"}));
    EXPECT_EQ(stack, (std::vector<std::string>{"Form6", "Form4"}));
}

// Two windows are opened in turn and their pictures are collected in one list, told apart by the
// window's name.
TEST(AboutAndAdvertisement, TakeTheIconAndTheAnimation) {
    TestTable table;
    Game& g = table.game();
    g.iconFrame = "ico1";
    std::vector<std::string> seen;
    table.platform().onModal = [&](WindowModel& w) {
        if (w.name() == "Form8") {
            seen.push_back(w.control("Image1")->picture);
            seen.push_back(w.control("Image3")->picture);
        } else {
            seen.push_back(w.control("Picture1")->picture);
            seen.push_back(dynamic_cast<Form4&>(w).cursorFrame);
            seen.push_back(dynamic_cast<Form4&>(w).picture);
        }
    };
    g.aboutMenu_Click();
    g.reklama_Click();
    // The first two come from Form8, where only the second picture follows the animation; the last
    // three are the picture, cursor and background of Form4.
    EXPECT_EQ(seen, (std::vector<std::string>{"icon", "ico1", "ico1", "ico1", "wood"}));
}

// The modal callback moves the virtual clock while the splash is open, so six seconds pass without
// any real waiting. Samples are taken there and compared after the window is gone.
TEST(Splash, BlinksForSixSecondsThenClosesAndStopsItsTimers) {
    TestTable table;
    Game& g = table.game();
    g.control("ka")->picture = "face-ka";
    struct Sample {
        int ms;
        bool open;
        bool shown;
    };
    // Shown in the first two seconds, hidden in the third, shown in the fourth, hidden in
    // the fifth, shown in the sixth; closed at six seconds.
    const Sample expected[] = {{500, true, true},  {1500, true, true},  {2500, true, false},
                               {3500, true, true}, {4500, true, false}, {5500, true, true},
                               {5999, true, true}, {6000, false, true}};
    std::vector<Sample> samples;
    {
        frmSplash splash(g);
        EXPECT_FALSE(splash.hasCloseBox());
        EXPECT_EQ(splash.control("Image6")->picture, "face-ka");
        EXPECT_EQ(splash.control("Image8")->picture, g.Image4.picture);
        EXPECT_EQ(splash.control("Image2(0)")->picture, g.Image2[0].picture);
        table.platform().onModal = [&](WindowModel& w) {
            // A request to close is made before any time has passed and must have no effect.
            w.closeBox();
            EXPECT_TRUE(w.isOpen()) << "nothing closes the splash early";
            std::int64_t at = 0;
            for (const Sample& s : expected) {
                // Runs only the time since the last sample: 1000 from 500 to 1500, and a single
                // millisecond from 5999 to 6000, which pins the closing to the exact moment.
                table.run(s.ms - at);
                at = s.ms;
                // The five parts have to blink together; once they are known to agree, the first
                // speaks for all in the sample.
                const bool icons[] = {w.control("Image1")->visible, w.control("Image3")->visible,
                                      w.control("Image4")->visible, w.control("Image5")->visible,
                                      w.control("lblWarning")->visible};
                for (bool v : icons)
                    EXPECT_EQ(v, icons[0]) << "at " << s.ms;
                samples.push_back({s.ms, w.isOpen(), icons[0]});
            }
        };
        g.showModal(splash);
        // Looked up while the splash object still exists, so it is closing that has removed the
        // timers and not the destructor. A name the scheduler doesn't know gives -1.
        EXPECT_EQ(g.scheduler().find("frmSplash.Timer1"), -1) << "closing stops its timers";
        EXPECT_EQ(g.scheduler().find("frmSplash.Timer2"), -1);
    }
    // Guards the indexing below and fails if the callback never ran.
    ASSERT_EQ(samples.size(), std::size(expected));
    for (std::size_t k = 0; k < samples.size(); ++k) {
        SCOPED_TRACE(expected[k].ms);
        EXPECT_EQ(samples[k].open, expected[k].open);
        EXPECT_EQ(samples[k].shown, expected[k].shown);
    }
}

// The splash is built but never shown, so here its destruction has to take the timers out of the
// scheduler.
TEST(Splash, LeavingEarlyRemovesItsTimers) {
    TestTable table;
    {
        frmSplash splash(table.game());
        // Shows that the timers are there from construction on; without this the checks after the
        // block would prove nothing.
        EXPECT_NE(table.game().scheduler().find("frmSplash.Timer1"), -1);
        EXPECT_NE(table.game().scheduler().find("frmSplash.Timer2"), -1);
    }
    EXPECT_EQ(table.game().scheduler().find("frmSplash.Timer1"), -1);
    EXPECT_EQ(table.game().scheduler().find("frmSplash.Timer2"), -1);
    table.run(7000);  // no handler of the gone window runs
}

}  // namespace
}  // namespace trimba
