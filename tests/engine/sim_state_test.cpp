// SPDX-License-Identifier: GPL-3.0-or-later
// The driver's `state` object: colours, the attributes of each kind of control, the timers,
// and the top-level keys.
#include <gtest/gtest.h>

#include "sim/state_json.h"
#include "support/test_table.h"

namespace trimba::sim {
namespace {

// Takes one packed number, red in the high byte, and checks it in both notations the state object
// can print.
TEST(SimState, Colours) {
    const struct {
        std::uint32_t rgb;
        const char* html;
        // This form swaps the outer bytes, so red ends up lowest: 0x123456 has red 12, green 34,
        // blue 56 and becomes 00563412. Pure green reads the same either way, so the red and blue
        // rows are the ones that catch a missed swap.
        const char* vb;
    } cases[] = {
        {0x008000, "#008000", "&H00008000&"}, {0x0000FF, "#0000FF", "&H00FF0000&"},
        {0xFF0000, "#FF0000", "&H000000FF&"}, {0x123456, "#123456", "&H00563412&"},
        {0x000000, "#000000", "&H00000000&"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(htmlColor(c.rgb), c.html);
        EXPECT_EQ(vbColor(c.rgb), c.vb);
    }
}

TEST(SimState, ControlsShowTheAttributesOfTheirKind) {
    testing::TestTable table;
    Game& g = table.game();
    // A numbered back is reported as plain "back", while a face such as "ka" keeps its own name.
    g.com2[0].picture = "back3";
    g.com1[2].picture = "back3";
    g.com1[2].left = 840;
    g.com1[2].top = 3360;
    g.pc1[1].picture = "ka";
    g.Command3.enabled = true;
    g.rub.enabled = false;
    const Json c = tableControls(g);

    EXPECT_EQ(c["com1(2)"],
              Json::parse(R"({"visible":true,"left":840,"top":3360,"picture":"back"})"));
    EXPECT_EQ(c["pc1(1)"]["picture"], "ka");
    // A hidden control is still listed. This kind carries no left or top, and since the whole
    // object is compared, an extra key would fail here too.
    EXPECT_EQ(c["com2(0)"], Json::parse(R"({"visible":false,"picture":"back"})"));
    EXPECT_EQ(c["Command3"],
              Json::parse(R"({"visible":true,"enabled":true,"caption":"&Поддерживаю"})"));
    EXPECT_EQ(c["Frame1"], Json::parse(R"({"visible":false,"caption":"Ставка"})"));
    EXPECT_EQ(c["l_w1"],
              Json::parse(R"({"visible":false,"caption":"Слово Труса  -  ","color":"#FFFFFF"})"));
    // A menu entry shows its enabled flag alone.
    EXPECT_EQ(c["rub"], Json::parse(R"({"enabled":false})"));
    EXPECT_EQ(c["Shape2"], Json::parse(R"({"visible":false})"));
    EXPECT_EQ(c["k7"]["picture"], "hh");
    // Every control of the table window is there, by its own name.
    EXPECT_EQ(c.size(), g.controls().size());
}

TEST(SimState, TimersAndTopLevelKeys) {
    testing::TestTable table(1, false);
    Game& g = table.game();
    g.scheduler().setEnabled(g.Timer5, true);
    const Json t = tableTimers(g);
    EXPECT_EQ(t["Timer5"], Json::parse(R"({"enabled":true,"interval":100})"));
    // A stopped timer stays in the list with its interval.
    EXPECT_EQ(t["Timer27"], Json::parse(R"({"enabled":false,"interval":1000})"));
    EXPECT_FALSE(t.contains("Timer2"));   // the ticks run around every step, not as timers
    EXPECT_FALSE(t.contains("Timer21"));  // scoring procedures, not timers
    EXPECT_FALSE(t.contains("flightMove"));

    g.backColor = 0x8B4513;
    g.picture = "wood";
    // A default Pending stands for no open message box, which makes "modal" null below.
    const Json s = stateJson(g, 1234, {"Form1", "Form5"}, Pending{}, {"1.dll", "3.dll"});
    std::vector<std::string> keys;
    for (const auto& item : s.items())
        keys.push_back(item.key());
    // Comparing vectors checks the order as well as the names, so Json must keep insertion order;
    // sorted keys would put "controls" first.
    EXPECT_EQ(keys, (std::vector<std::string>{"time", "fields", "timers", "controls", "windows",
                                              "modal", "sounds", "surface"}));
    EXPECT_EQ(s["surface"], Json::parse(R"({"color":"&H0013458B&","picture":"wood"})"));
    EXPECT_EQ(s["windows"], Json::parse(R"(["Form1","Form5"])"));
    EXPECT_TRUE(s["modal"].is_null());
    EXPECT_EQ(s["fields"]["score"].size(), 4u);
    EXPECT_EQ(s["fields"]["handCards"][3].size(), 3u);
    // Twenty-one cards give 21 * 20 * 19 / 6 = 1330 hands, the count the hands command lists.
    EXPECT_EQ(s["fields"]["deck"].size(), 21u);
}

}  // namespace
}  // namespace trimba::sim
