// SPDX-License-Identifier: GPL-3.0-or-later
// The showdown: the ten rules of who takes the pot, the shared pot of three or four equal
// best hands, and the showdown step on the table (faces, message, payment, next deal).

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "showdown/showdown_rules.h"
#include "support/test_table.h"

namespace trimba {
namespace {

using Scores = std::array<int, kSeats>;

// One call of decideShowdown: a score for each seat, a negative one for a seat out of the deal,
// and everything the outcome must hold. The text is compared exactly, with its leading spaces.
struct RuleCase {
    Scores score;
    // In ascending seat order, because the vectors are compared element by element.
    std::vector<Seat> winners;
    const char* text;
    ShowdownSound sound;
    Seat next;
};

// The next speaker is the first seat after the highest winner that did not win itself, going round
// from 3 to 0. With winners 0 and 3, seat 0 is passed over and seat 1 speaks. When all four win
// there is nobody to pass to, and it is seat 0.
TEST(ShowdownRules, DecideWinnersTextSoundAndNextSpeaker) {
    constexpr auto T = ShowdownSound::Trimba;
    constexpr auto U = ShowdownSound::UserWins;
    constexpr auto O = ShowdownSound::OpponentWins;
    const RuleCase cases[] = {
        // The ten rules.
        {{20, 20, -2, -3}, {0, 1}, "       У Вас 'ТРИМБА' с Трусом.", T, 2},
        {{21, 10, 21, -3}, {0, 2}, "     У Вас 'ТРИМБА' с Балбесом.", T, 3},
        {{30, -1, -2, 30}, {0, 3}, "     У Вас 'ТРИМБА' с Бывалым.", T, 1},
        {{-4, 22, 22, -3}, {1, 2}, "   'ТРИМБА' у Труса с Балбесом.", T, 3},
        {{-4, 31, -2, 31}, {1, 3}, "   'ТРИМБА' у Труса с Бывалым.", T, 0},
        {{-4, -1, 33, 33}, {2, 3}, "'ТРИМБА' у Бывалого с Балбесом.", T, 0},
        {{10, -1, -2, -3}, {0}, "Вы, выграли при данной раздачe.", U, 1},
        {{-4, 11, -2, -3}, {1}, "При данной раздаче выиграл Трус.", O, 2},
        {{-4, -1, 20, -3}, {2}, "При данной раздаче выиграл Балбес.", O, 3},
        {{-4, -1, -2, 32}, {3}, "При данной раздаче выиграл Бывалый.", O, 0},
        // Any hand beats every seat out of the deal; equal hands beat a lower one.
        {{-4, 10, -2, -3}, {1}, "При данной раздаче выиграл Трус.", O, 2},
        {{32, 31, -2, 32}, {0, 3}, "     У Вас 'ТРИМБА' с Бывалым.", T, 1},
        // Three or four equal best hands share the pot.
        {{20, 20, 20, -3}, {0, 1, 2}, "У Вас 'ТРИМБА' с Трусом и Балбесом.", T, 3},
        {{30, 30, 10, 30}, {0, 1, 3}, "У Вас 'ТРИМБА' с Трусом и Бывалым.", T, 2},
        {{-4, 30, 30, 30}, {1, 2, 3}, "'ТРИМБА' у Труса с Балбесом и Бывалым.", T, 0},
        {{21, 21, 21, 21}, {0, 1, 2, 3}, "У Вас 'ТРИМБА' с Трусом, Балбесом и Бывалым.", T, 0},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.text);
        const ShowdownOutcome out = decideShowdown(c.score);
        EXPECT_EQ(out.winners, c.winners);
        EXPECT_EQ(out.text, c.text);
        EXPECT_EQ(out.sound, c.sound);
        EXPECT_EQ(out.nextXod, c.next);
    }
}

// For every combination of scores the best seats take the pot and the next deal begins with
// the first seat after the highest-numbered winner that is not a winner itself.
TEST(ShowdownRules, EveryCombinationHasWinnersAndTheNextSpeakerFollowsThem) {
    const int values[] = {10, 11, 20, 22, 33};
    // Indexed by seat: each seat has its own negative mark for being out of the deal.
    const int markers[] = {-4, -1, -2, -3};
    // Each code is a four-digit number in base 6 with seat 0 as the lowest digit; digits 0 to 4
    // pick a score and 5 puts the seat out. Code 5 gives {-4, 10, 10, 10}: seats 1, 2 and 3 share
    // and seat 0 is next. The last code, 1295, puts everyone out, and the highest mark, -1, makes
    // seat 1 the winner.
    for (int code = 0; code < 6 * 6 * 6 * 6; ++code) {
        Scores score;
        int rest = code;
        for (Seat s = 0; s < kSeats; ++s) {
            const int v = rest % 6;
            rest /= 6;
            score[s] = v == 5 ? markers[s] : values[v];
        }
        const ShowdownOutcome out = decideShowdown(score);
        const int best = *std::max_element(score.begin(), score.end());
        std::vector<Seat> expected;
        for (Seat s = 0; s < kSeats; ++s)
            if (score[s] == best) expected.push_back(s);
        ASSERT_EQ(out.winners, expected) << code;
        ASSERT_FALSE(out.text.empty()) << code;
        // The sound depends on the number of winners first, and on who won only when there is a
        // single one.
        ASSERT_EQ(out.sound, expected.size() > 1 ? ShowdownSound::Trimba
                             : expected[0] == 0  ? ShowdownSound::UserWins
                                                 : ShowdownSound::OpponentWins)
            << code;
        Seat next = (expected.back() + 1) % kSeats;
        // The size check ends the walk when all four seats won; without it the loop would find no
        // free seat and run forever.
        while (expected.size() < kSeats &&
               std::find(expected.begin(), expected.end(), next) != expected.end())
            next = (next + 1) % kSeats;
        ASSERT_EQ(out.nextXod, next) << code;
    }
}

// One showdown played on a table. The scores are set directly and need not match the cards dealt,
// so each case can choose its winners freely.
struct TableCase {
    const char* what;
    Scores score;
    Money bank;
    std::array<Money, kSeats> paid;  // what each seat receives
    const char* sound;
    Seat next;
};

// Timer25 runs the showdown step and Timer4 being armed marks its end. In between, the cards are
// turned up, the message is shown and the pot is paid, and the checks below cover both the result
// and the order of the last two.
TEST(Showdown, RevealsEveryCardAnnouncesTheResultAndPaysThePotAfterTheMessage) {
    const TableCase cases[] = {
        {"the user alone takes the whole pot", {20, -1, -2, -3}, 80, {80, 0, 0, 0}, "2.dll", 1},
        {"Балбес alone", {-4, -1, 10, -3}, 50, {0, 0, 50, 0}, "7.dll", 3},
        {"Трус and Бывалый split 60", {-4, 31, -2, 31}, 60, {0, 30, 0, 30}, "5.dll", 0},
        {"the user ties with Бывалый", {22, -1, -2, 22}, 100, {50, 0, 0, 50}, "5.dll", 1},
        {"three equal hands share, the odd dollar stays unpaid",
         {20, 20, 20, -3},
         100,
         {33, 33, 33, 0},
         "5.dll",
         3},
    };
    const std::string codes = kCardString;
    for (const TableCase& c : cases) {
        SCOPED_TRACE(c.what);
        testing::TestTable table(1, false);
        Game& g = table.game();
        // The values go down by two because a card is the position of its two-letter code in the
        // card string: 41, 39 and so on to 21 for the eleventh card and 19 for the twelfth.
        for (int i = 1; i <= 12; ++i)
            g.deck[i] = static_cast<std::int16_t>(41 - 2 * (i - 1));  // "ck" first, Joker 11th
        g.score = c.score;
        g.bank = c.bank;
        g.denmy = g.denc1 = g.denc2 = g.denc3 = 100;
        // Switched on beforehand, so that finding them off afterwards shows that the step did it.
        g.Command1.enabled = g.Command2.enabled = g.Command3.enabled = g.Command10.enabled = true;
        g.scheduler().setEnabled(g.Timer5, true);

        std::array<Money, kSeats> moneyAtMessage{};
        // Takes each seat's money while the message is up. All four must still have 100 then,
        // which shows that the payment comes after it.
        table.platform().onMessageBox = [&](const MessageBoxRequest&) {
            for (Seat s = 0; s < kSeats; ++s)
                moneyAtMessage[s] = g.money(s);
        };
        // The step is requested directly, without playing a deal up to it. The run ends as soon as
        // the next deal is armed, before that deal can change the cards and money checked below.
        g.scheduler().request(g.Timer25);
        ASSERT_TRUE(table.runUntil([&] { return g.scheduler().armed(g.Timer4); }, 50));

        ASSERT_EQ(table.platform().boxes.size(), 1u);
        const MessageBoxRequest& box = table.platform().boxes[0];
        EXPECT_EQ(box.text, decideShowdown(c.score).text);
        EXPECT_EQ(g.lll, box.text);
        EXPECT_EQ(box.title, "Вскрытие показало, что ...");
        EXPECT_EQ(box.buttons, MsgButtons::Ok);
        EXPECT_EQ(box.icon, MsgIcon::None);
        EXPECT_EQ(table.platform().sounds, std::vector<std::string>{c.sound});
        EXPECT_EQ(moneyAtMessage, (std::array<Money, kSeats>{100, 100, 100, 100}));
        // Shares are whole numbers: 100 among three winners is 33 each.
        for (Seat s = 0; s < kSeats; ++s)
            EXPECT_EQ(g.money(s), 100 + c.paid[s]) << "seat " << s;
        // The pot is emptied even when the shares do not add up to it: of 100 split three ways, 99
        // is paid and the last 1 is not carried over.
        EXPECT_EQ(g.bank, 0);
        EXPECT_EQ(g.xod, c.next);

        // The table is locked and the next deal is on its way.
        EXPECT_FALSE(g.scheduler().enabled(g.Timer5));
        // The step must not be left armed, or the showdown would run again.
        EXPECT_FALSE(g.scheduler().armed(g.Timer25));
        EXPECT_FALSE(g.rub.enabled);
        EXPECT_FALSE(g.Command1.enabled || g.Command2.enabled || g.Command3.enabled ||
                     g.Command10.enabled);

        // Every card shows its face, folded seats' cards too; the Joker has its own face.
        for (Seat s = 0; s < kSeats; ++s) {
            for (int k = 1; k <= 3; ++k) {
                // The deck is dealt in blocks of three counted from 1: seat 0 holds cards 1 to 3,
                // seat 3 holds 10 to 12.
                const int position = g.deck[3 * s + k];
                // Positions count from 1 and string offsets from 0, so card 41 is read at offset
                // 40.
                const std::string code = codes.substr(position - 1, 2);
                // The hand kept by the game and the picture on the table are separate and must
                // agree.
                EXPECT_EQ(g.handCards[s][k], code);
                EXPECT_EQ(g.card(s, k).picture, code) << "seat " << s << " card " << k;
            }
        }
        // The eleventh card is 3 * 3 + 2, the second card of seat 3.
        EXPECT_EQ(g.card(3, 2).picture, "hh");
    }
}

}  // namespace
}  // namespace trimba
