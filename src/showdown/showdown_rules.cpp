// SPDX-License-Identifier: GPL-3.0-or-later
#include "showdown/showdown_rules.h"

#include <algorithm>

// The ten showdown rules as a table. A rule holds when its winners have equal scores and
// each of them scores strictly more than every other seat; at most one rule can hold.

namespace trimba {

namespace {

constexpr Seat kNobody = -1;

struct ShowdownRule {
    Seat first, second;  // the winners (second is kNobody for a single winner)
    Text text;
    ShowdownSound sound;
    Seat nextXod;
};

constexpr ShowdownSound kTrimba = ShowdownSound::Trimba;
constexpr ShowdownSound kUser = ShowdownSound::UserWins;
constexpr ShowdownSound kOpponent = ShowdownSound::OpponentWins;

// clang-format off
constexpr std::array<ShowdownRule, 10> kRules = {{
    {0, 1,       TRIMBA_TEXT("Showdown", "       У Вас 'ТРИМБА' с Трусом."),      kTrimba,   2},
    {0, 2,       TRIMBA_TEXT("Showdown", "     У Вас 'ТРИМБА' с Балбесом."),      kTrimba,   3},
    {0, 3,       TRIMBA_TEXT("Showdown", "     У Вас 'ТРИМБА' с Бывалым."),       kTrimba,   1},
    {1, 2,       TRIMBA_TEXT("Showdown", "   'ТРИМБА' у Труса с Балбесом."),      kTrimba,   3},
    {1, 3,       TRIMBA_TEXT("Showdown", "   'ТРИМБА' у Труса с Бывалым."),       kTrimba,   0},
    {3, 2,       TRIMBA_TEXT("Showdown", "'ТРИМБА' у Бывалого с Балбесом."),      kTrimba,   0},
    {0, kNobody, TRIMBA_TEXT("Showdown", "Вы, выграли при данной раздачe."),      kUser,     1},
    {1, kNobody, TRIMBA_TEXT("Showdown", "При данной раздаче выиграл Трус."),     kOpponent, 2},
    {2, kNobody, TRIMBA_TEXT("Showdown", "При данной раздаче выиграл Балбес."),   kOpponent, 3},
    {3, kNobody, TRIMBA_TEXT("Showdown", "При данной раздаче выиграл Бывалый."),  kOpponent, 0},
}};
// clang-format on

// The opponents' names as the texts of a shared pot use them.
constexpr std::array<Text, kSeats> kWithName = {Text{}, TRIMBA_TEXT("Showdown", "Трусом"),
                                                TRIMBA_TEXT("Showdown", "Балбесом"),
                                                TRIMBA_TEXT("Showdown", "Бывалым")};
constexpr std::array<Text, kSeats> kOfName = {Text{}, TRIMBA_TEXT("Showdown", "Труса"),
                                              TRIMBA_TEXT("Showdown", "Балбеса"),
                                              TRIMBA_TEXT("Showdown", "Бывалого")};

bool holds(const ShowdownRule& rule, const std::array<int, kSeats>& score) {
    const int best = score[rule.first];
    if (rule.second != kNobody && score[rule.second] != best) return false;
    for (Seat s = 0; s < kSeats; ++s) {
        if (s == rule.first || s == rule.second) continue;
        if (!(best > score[s])) return false;
    }
    return true;
}

// Going round the table from the highest-numbered winner, the first seat that is no winner
// (the seat after seat 3 when all four share the pot).
Seat firstAfterWinners(const std::vector<Seat>& winners) {
    const Seat last = winners.back();
    for (int step = 1; step <= kSeats; ++step) {
        const Seat s = (last + step) % kSeats;
        if (std::find(winners.begin(), winners.end(), s) == winners.end()) return s;
    }
    return (last + 1) % kSeats;
}

// Names the seats of a pot shared by three or four: "У Вас 'ТРИМБА' с Трусом и Бывалым." or
// "'ТРИМБА' у Труса с Балбесом и Бывалым.".
std::string sharedPotText(const std::vector<Seat>& winners, const Translate& say) {
    const bool user = winners.front() == 0;
    std::vector<Seat> others(winners.begin() + 1, winners.end());
    std::string names;
    for (std::size_t i = 0; i < others.size(); ++i) {
        if (i > 0)
            names += say(i + 1 == others.size() ? TRIMBA_TEXT("Showdown", " и ")
                                                : TRIMBA_TEXT("Showdown", ", "));
        names += say(kWithName[others[i]]);
    }
    if (user) return withArguments(say(TRIMBA_TEXT("Showdown", "У Вас 'ТРИМБА' с %1.")), {names});
    return withArguments(say(TRIMBA_TEXT("Showdown", "'ТРИМБА' у %1 с %2.")),
                         {say(kOfName[winners.front()]), names});
}

}  // namespace

ShowdownOutcome decideShowdown(const std::array<int, kSeats>& score, const Translate& translate) {
    // The given translation is used where it lies, not copied at every showdown.
    static const Translate ownText = [](const Text& t) { return std::string(t.source); };
    const Translate& say = translate ? translate : ownText;
    for (const ShowdownRule& rule : kRules) {
        if (!holds(rule, score)) continue;
        ShowdownOutcome out;
        out.winners.push_back(rule.first);
        if (rule.second != kNobody) out.winners.push_back(rule.second);
        std::sort(out.winners.begin(), out.winners.end());
        out.text = say(rule.text);
        out.sound = rule.sound;
        out.nextXod = rule.nextXod;
        return out;
    }
    // No rule holds: three or four seats share the best score.
    const int best = *std::max_element(score.begin(), score.end());
    ShowdownOutcome out;
    for (Seat s = 0; s < kSeats; ++s)
        if (score[s] == best) out.winners.push_back(s);
    out.text = sharedPotText(out.winners, say);
    out.sound = ShowdownSound::Trimba;
    out.nextXod = firstAfterWinners(out.winners);
    return out;
}

Money shareOfPot(Money bank, int winners) {
    return winners > 0 ? bank / winners : 0;
}

}  // namespace trimba
