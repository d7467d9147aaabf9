// SPDX-License-Identifier: GPL-3.0-or-later
// The table played by its keys: the action buttons by their underlined letters in either
// language, and the stake panel's raises by Alt with their first digit.
#include <gtest/gtest.h>

#include "support/test_table.h"

namespace trimba {
namespace {

using testing::TestTable;

struct Keys {
    Language language;
    const char* raise;   // opens the stake panel
    const char* cancel;  // closes it
    const char* call;
};

TEST(Keyboard, TheStakePanelIsWorkedByItsKeysInEitherLanguage) {
    for (const Keys& k : {Keys{Language::Russian, "Alt+У", "Alt+О", "Alt+П"},
                          Keys{Language::English, "Alt+R", "Alt+N", "Alt+C"}}) {
        SCOPED_TRACE(k.raise);
        TestTable table(11);
        Game& g = table.game();
        g.setLanguage(k.language);
        table.start();
        ASSERT_TRUE(table.runUntilUserTurn());

        // The raises do nothing while the panel is hidden.
        EXPECT_TRUE(g.key("Alt+1"));
        EXPECT_EQ(g.stav, 10);
        g.key(k.raise);
        ASSERT_TRUE(g.Frame1.visible);
        g.key(k.cancel);
        EXPECT_FALSE(g.Frame1.visible);
        EXPECT_EQ(g.stav, 10);

        const Money before = g.denmy;
        g.key(k.raise);
        g.key("Alt+1");
        EXPECT_FALSE(g.Frame1.visible);
        EXPECT_EQ(g.stav, 20);
        EXPECT_EQ(g.denmy, before - 20);

        ASSERT_TRUE(table.runUntilUserTurn());
        if (g.Command2.enabled) {
            const Money stake = g.stav;
            g.key(k.raise);
            g.key("Alt+2");
            EXPECT_EQ(g.stav, stake + 20);
        } else {
            g.key(k.call);
            EXPECT_FALSE(g.Command3.enabled);
        }
    }
}

}  // namespace
}  // namespace trimba
