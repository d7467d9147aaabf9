// SPDX-License-Identifier: GPL-3.0-or-later
// The game in English: the catalogue compiled from the translation file, the texts put
// together from parts, and a change of language that rewrites the table and its open windows
// at once and, back in Russian, leaves every text exactly as a Russian game has it.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "base/language.h"
#include "opponents/strategies.h"
#include "records/name_entry_window.h"
#include "settings/information_windows.h"
#include "showdown/showdown_rules.h"
#include "support/test_table.h"

namespace trimba {
namespace {

using testing::TestTable;

bool hasCyrillic(const std::string& text) {
    for (const char c : text) {
        const unsigned char b = static_cast<unsigned char>(c);
        if (b == 0xD0 || b == 0xD1) return true;
    }
    return false;
}

std::map<std::string, std::string> captions(const WindowModel& window) {
    std::map<std::string, std::string> out;
    for (const auto& [name, c] : window.controls())
        out[name] = c->caption;
    return out;
}

TEST(Language, ArgumentsTakeTheirNumberedPlaces) {
    struct Case {
        const char* pattern;
        std::vector<std::string> values;
        const char* result;
    };
    const Case cases[] = {
        {"Вы выиграли партию за %1.", {"00:12:31"}, "Вы выиграли партию за 00:12:31."},
        {"%1 shares 'TRIMBA' with %2.",
         {"The Coward", "the Dunce"},
         "The Coward shares 'TRIMBA' with the Dunce."},
        {"%2 before %1", {"a", "b"}, "b before a"},
        {"a value holding %2 stays: %1", {"%2", "x"}, "a value holding x stays: %2"},
        {"no value for %2, a lone % and 100%", {"x"}, "no value for %2, a lone % and 100%"},
        {"", {"x"}, ""},
    };
    for (const Case& c : cases) {
        std::string result;
        if (c.values.size() == 1)
            result = withArguments(c.pattern, {c.values[0]});
        else
            result = withArguments(c.pattern, {c.values[0], c.values[1]});
        EXPECT_EQ(result, c.result) << c.pattern;
    }
}

TEST(Language, TheCatalogueHoldsTheTranslationFileByContextAndSource) {
    struct Case {
        Text text;
        const char* english;  // nullptr: none
    };
    const Case cases[] = {
        {TRIMBA_TEXT("Table", "&Поддерживаю"), "&Call"},
        {TRIMBA_TEXT("Table", "Деньги Труса:      "), "Coward has:     "},
        // Quotes, apostrophes and leading blanks come through the file's escapes unchanged.
        {Form6::kCaption, "Rules of the game \"Trimba\""},
        {TRIMBA_TEXT("Showdown", "   'ТРИМБА' у Труса с Бывалым."),
         "The Coward shares 'TRIMBA' with the Old Hand."},
        {TRIMBA_TEXT("Messages", "Ошибка I/O"), "I/O error"},
        // The same words in another part of the program, or words nobody translated: none.
        {TRIMBA_TEXT("Messages", "&Поддерживаю"), nullptr},
        {TRIMBA_TEXT("Table", "Поддерживаю"), nullptr},
        {Text{}, nullptr},
    };
    for (const Case& c : cases) {
        const char* english = englishText(c.text);
        if (c.english == nullptr) {
            EXPECT_EQ(english, nullptr) << (c.text.source ? c.text.source : "(none)");
        } else {
            ASSERT_NE(english, nullptr) << c.text.source;
            EXPECT_STREQ(english, c.english);
        }
    }
    // The rules text is one long text with its own blanks between the sentences.
    const char* rules = englishText(Form6::rulesText());
    ASSERT_NE(rules, nullptr);
    EXPECT_NE(std::string(rules).find("21 cards"), std::string::npos);
}

TEST(Language, ShowdownTextsAreMadeOfTranslatedParts) {
    const Translate english = [](const Text& t) {
        const char* e = englishText(t);
        return std::string(e ? e : t.source);
    };
    struct Case {
        std::array<int, kSeats> score;
        const char* russian;
        const char* english;
    };
    const Case cases[] = {
        {{33, 10, 20, 11}, "Вы, выграли при данной раздачe.", "You have won this deal."},
        {{10, 20, 20, 11},
         "   'ТРИМБА' у Труса с Балбесом.",
         "The Coward shares 'TRIMBA' with the Dunce."},
        {{31, 31, 31, 10},
         "У Вас 'ТРИМБА' с Трусом и Балбесом.",
         "You share 'TRIMBA' with the Coward and the Dunce."},
        {{10, 31, 31, 31},
         "'ТРИМБА' у Труса с Балбесом и Бывалым.",
         "The Coward shares 'TRIMBA' with the Dunce and the Old Hand."},
        {{22, 22, 22, 22},
         "У Вас 'ТРИМБА' с Трусом, Балбесом и Бывалым.",
         "You share 'TRIMBA' with the Coward, the Dunce and the Old Hand."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(decideShowdown(c.score).text, c.russian);
        const ShowdownOutcome e = decideShowdown(c.score, english);
        EXPECT_EQ(e.text, c.english);
        EXPECT_EQ(e.winners, decideShowdown(c.score).winners);
    }
}

// A game played in English from its start: the splash, the table, the words said and every
// message box speak English.
TEST(Language, AGameInEnglishSpeaksEnglishThroughout) {
    TestTable table(7);
    Game& g = table.game();
    g.setLanguage(Language::English);
    std::string splashTitle;
    table.platform().onModal = [&](WindowModel& w) {
        if (w.name() == "frmSplash") splashTitle = w.control("lblCompanyProduct")->caption;
    };
    table.start();
    ASSERT_TRUE(table.runUntilUserTurn());
    EXPECT_EQ(splashTitle, "Card game");
    EXPECT_EQ(g.Command3.caption, "&Call");
    EXPECT_EQ(g.Command2.caption, "&Raise");
    EXPECT_EQ(g.Command10.caption, "&Pass");
    EXPECT_EQ(g.Command1.caption, "&Show");
    EXPECT_EQ(g.Label1.caption, "POT");
    EXPECT_EQ(g.start.caption, "&Deal");
    for (const auto& [name, c] : g.controls())
        EXPECT_FALSE(hasCyrillic(c->caption)) << name << ": " << c->caption;

    // The user folds; the opponents play the deal out. Every word shows in English.
    std::vector<std::string> words;
    g.click("Command10");
    ASSERT_TRUE(table.runUntil([&] {
        for (Seat s = 1; s < kSeats; ++s) {
            const Control& label = g.wordLabel(s);
            const bool saysAWord = label.caption != g.text(Game::wordLabelCaption(s));
            if (label.visible && saysAWord && (words.empty() || words.back() != label.caption))
                words.push_back(label.caption);
        }
        return !table.platform().boxes.empty();
    }));
    ASSERT_FALSE(words.empty());
    for (const std::string& w : words) {
        EXPECT_TRUE(w.rfind("The Coward says  -  I ", 0) == 0 ||
                    w.rfind("The Dunce says  -  I ", 0) == 0 ||
                    w.rfind("The Old Hand says  -  I ", 0) == 0)
            << w;
    }
    const MessageBoxRequest& box = table.platform().boxes.front();
    EXPECT_EQ(box.title, "The showdown has shown that ...");
    EXPECT_FALSE(hasCyrillic(box.text)) << box.text;
    EXPECT_NE(box.text.find("this deal."), std::string::npos) << box.text;
}

// Back in Russian, after a while in English with a window open, every caption of the table
// and of the window is what a game that never left Russian shows.
TEST(Language, BackInRussianEveryCaptionIsAsItWas) {
    TestTable russian(3), switched(3);
    std::map<std::string, std::string> rulesRussian, rulesEnglish, rulesBack;
    russian.platform().onModal = [&](WindowModel& w) {
        if (w.name() == "Form6") rulesRussian = captions(w);
    };
    switched.platform().onModal = [&](WindowModel& w) {
        if (w.name() != "Form6") return;
        switched.game().setLanguage(Language::English);
        rulesEnglish = captions(w);
        switched.game().setLanguage(Language::Russian);
        rulesBack = captions(w);
    };
    for (TestTable* t : {&russian, &switched}) {
        t->start();
        ASSERT_TRUE(t->runUntilUserTurn());
    }
    switched.game().setLanguage(Language::English);
    EXPECT_NE(captions(switched.game()), captions(russian.game()));
    switched.game().setLanguage(Language::Russian);
    EXPECT_EQ(captions(switched.game()), captions(russian.game()));

    for (TestTable* t : {&russian, &switched}) {
        t->game().menu("hghg");
        t->run(10);
    }
    ASSERT_FALSE(rulesRussian.empty());
    EXPECT_EQ(rulesEnglish["Label1(6)"], "Rules of TRIMBA:");
    EXPECT_EQ(rulesEnglish["Label7"], "Trimba: a card game by our team");
    EXPECT_EQ(rulesEnglish["Command1"], "&OK");
    EXPECT_EQ(rulesBack, rulesRussian);
}

// A word said shows until its opponent's pause ends; a change of language meanwhile rewrites
// it at once.
TEST(Language, AWordOnTheTableFollowsAChangeOfLanguage) {
    TestTable table(7);
    Game& g = table.game();
    table.start();
    ASSERT_TRUE(table.runUntilUserTurn());
    g.click("Command3");
    ASSERT_TRUE(table.runUntil([&] { return g.l_w1.visible && g.sl != kNoWord; }, 5000));
    const std::string russian = g.l_w1.caption;
    ASSERT_EQ(russian.rfind("Слово Труса  -  ", 0), 0u) << russian;
    g.setLanguage(Language::English);
    const Text word = wordText(g.sl);
    EXPECT_EQ(g.l_w1.caption, std::string("The Coward says  -  ") + englishText(word));
    g.setLanguage(Language::Russian);
    EXPECT_EQ(g.l_w1.caption, russian);
}

// The name entry offers its name in the game's language, and keeps a name the player typed
// whatever the language.
TEST(Language, TheNameEntryKeepsATypedNameInEveryLanguage) {
    TestTable table;
    Game& g = table.game();
    Form5& entry = g.nameEntry();
    g.setLanguage(Language::English);
    g.translate(entry);  // as its showing does
    EXPECT_EQ(entry.Text1.caption, "Player");
    EXPECT_EQ(entry.Command1.caption, "&OK");
    entry.type("Иван");
    g.setLanguage(Language::Russian);
    g.translate(entry);
    EXPECT_EQ(entry.Text1.caption, "Иван");
}

}  // namespace
}  // namespace trimba
