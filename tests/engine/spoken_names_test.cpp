// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is given for the table's controls: cards by their names once their
// faces show, amounts read with their captions, captions without their accelerator marks,
// in the game's language.
#include <gtest/gtest.h>

#include <array>

#include "settings/card_back_window.h"
#include "support/test_table.h"
#include "table/spoken_names.h"

namespace trimba {
namespace {

using testing::TestTable;

TEST(SpokenNames, CaptionsLoseTheirMarksAndFoldTheirBlanks) {
    const std::array<std::pair<const char*, const char*>, 6> cases = {{
        {"П&ас", "Пас"},
        {"&Поддерживаю", "Поддерживаю"},
        {"Ваши  деньги:    ", "Ваши деньги:"},
        {"Слово Труса  -  пас.", "Слово Труса - пас."},
        {"  ", ""},
        {"+10 $", "+10 $"},
    }};
    for (const auto& [caption, spoken] : cases)
        EXPECT_EQ(spokenCaption(caption), spoken) << caption;
}

TEST(SpokenNames, EveryCardIsNamedByItsFace) {
    TestTable table;
    const Game& g = table.game();
    const std::array<std::pair<const char*, const char*>, 8> cases = {{
        {"kk", "король треф"},
        {"pa", "туз пик"},
        {"cq", "дама червей"},
        {"bj", "валет бубен"},
        {"k0", "десятка треф"},
        {"hh", "Джокер"},
        {"back3", "карта рубашкой вверх"},
        {"", ""},
    }};
    for (const auto& [picture, name] : cases)
        EXPECT_EQ(spokenCard(g, picture), name) << picture;
}

// During a deal: the user's cards by name, the opponents' face down, each amount with its
// caption; at the showdown every card by its name. Then the same in English.
TEST(SpokenNames, TheTableDuringADealAndAtTheShowdown) {
    TestTable table(5);
    Game& g = table.game();
    g.forceNextDeal({"kk", "hh", "pa", "ka", "k0", "kj", "cq", "ck", "c0", "bj", "bq", "b0"});
    table.start();
    ASSERT_TRUE(table.runUntilUserTurn());

    auto spoken = [&](const char* name) { return spokenControl(g, g, name); };
    EXPECT_EQ(spoken("pc1(1)").name, "король треф");
    EXPECT_EQ(spoken("pc1(1)").description, "ваша карта 1");
    EXPECT_EQ(spoken("pc1(2)").name, "Джокер");
    EXPECT_EQ(spoken("com1(1)").name, "карта рубашкой вверх");
    EXPECT_EQ(spoken("com3(2)").description, "карта Бывалого 2");
    EXPECT_EQ(spoken("l_denc1").name, "Деньги Труса: " + g.l_denc1.caption);
    EXPECT_EQ(spoken("l_denmy").name, "Ваши деньги: " + g.l_denmy.caption);
    EXPECT_EQ(spoken("l_bank").name, "БАНК " + g.l_bank.caption);
    EXPECT_EQ(spoken("l_stavka").name, "Ставка " + g.l_stavka.caption);
    EXPECT_EQ(spoken("Label4").name, "") << "read with its amount";
    EXPECT_EQ(spoken("Command10").name, "Пас");
    EXPECT_EQ(spoken("l_timer").name, "Время игры: " + g.l_timer.caption);
    EXPECT_EQ(spoken("Image3").name, "") << "the pot's picture decorates";

    // The user folds, and the opponents play on to the showdown.
    g.click("Command10");
    ASSERT_TRUE(table.runUntil([&] { return !table.platform().boxes.empty(); }));
    EXPECT_EQ(spoken("com1(1)").name, "туз треф");
    EXPECT_EQ(spoken("com2(1)").name, "дама червей");
    EXPECT_EQ(spoken("com3(3)").name, "десятка бубен");

    g.setLanguage(Language::English);
    EXPECT_EQ(spoken("com1(1)").name, "ace of clubs");
    EXPECT_EQ(spoken("pc1(2)").name, "Joker");
    EXPECT_EQ(spoken("com3(2)").description, "the Old Hand's card 2");
    EXPECT_EQ(spoken("l_denc1").name, "Coward has: " + g.l_denc1.caption);
    EXPECT_EQ(spoken("Command10").name, "Pass");
}

TEST(SpokenNames, TheCardBacksSayWhichIsChosen) {
    TestTable table;
    Game& g = table.game();
    g.rsh = 4;
    std::array<Spoken, 7> backs;
    table.platform().onModal = [&](WindowModel& w) {
        for (int n = 1; n <= 6; ++n)
            backs[n] = spokenControl(g, w, "Image" + std::to_string(n));
    };
    g.rub_Click();
    for (int n = 1; n <= 6; ++n) {
        EXPECT_EQ(backs[n].name, "рубашка " + std::to_string(n));
        EXPECT_EQ(backs[n].description, n == 4 ? "выбрана" : "") << n;
    }
}

}  // namespace
}  // namespace trimba
