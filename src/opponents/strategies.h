// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a computer opponent chooses its word: the two betting strategies as pure functions of
// what the opponent sees, and the words themselves. Nothing here touches the table; the turn
// step of an opponent (opponent_turn.cpp) pays and shows what these functions choose.

#include <array>
#include <string>

#include "base/language.h"
#include "base/types.h"

namespace trimba {

// The word codes the opponents speak (`sl`), 0 when no word is chosen.
enum WordCode : int {
    kNoWord = 0,
    kCall = 1,     // "поддерживаю.": pay the stake
    kRaise10 = 2,  // "увеличиваю на 10.": raise the stake by 10 and pay it
    kRaise20 = 3,  // "увеличиваю на 20.": raise the stake by 20 and pay it
    kOpen = 4,     // "вскрываюсь.": pay twice the stake and ask for the showdown
    kFold = 5,     // "пас.": leave the deal
};

// The word of each code, indexed by the code.
inline constexpr std::array<Text, 6> kWords = {{
    Text{"Table", ""},
    TRIMBA_TEXT("Table", "поддерживаю."),
    TRIMBA_TEXT("Table", "увеличиваю на 10."),
    TRIMBA_TEXT("Table", "увеличиваю на 20."),
    TRIMBA_TEXT("Table", "вскрываюсь."),
    TRIMBA_TEXT("Table", "пас."),
}};

// The word of a code as the player reads it (the empty text for no word or an unknown code).
constexpr Text wordText(int sl) {
    return sl >= 0 && sl < static_cast<int>(kWords.size()) ? kWords[sl] : kWords[0];
}

// The text of one of the words as the game writes it; a word that is none of them stands for
// itself (the returned text points into `word`).
inline Text wordTextOf(const std::string& word) {
    for (const Text& t : kWords)
        if (word == t.source) return t;
    return Text{"Table", word.c_str()};
}

// The word of a code in the game's own words ("" for no word or an unknown code).
constexpr const char* wordFor(int sl) {
    return wordText(sl).source;
}

// Each opponent follows the simple strategy (strategy1) when dum is below its threshold, and
// the main strategy (strategy2) otherwise: Трус below 2, Балбес below 5, Бывалый below 3.
inline constexpr std::array<int, kSeats> kStrategy1Below = {0, 2, 5, 3};

// What a strategy chose: the word code and the stake after the choice (raised for a raise).
struct WordChoice {
    int sl = kNoWord;
    Money stake = 0;
};

// The simple strategy, which ignores the cards: the opponent's money against the stake, the
// number of seats in the deal and the random number dum (1..12). It never folds and opens
// only with fewer than three seats in the deal. A dum outside 1..12 chooses no word.
WordChoice strategy1(Money money, Money stake, int seats, int dum);

// The main strategy: money against the stake, seats in the deal, the points of the
// opponent's own hand (10, 11, 20, 21, 22, 30, 31, 32 or 33), the lap of the betting (from 1)
// and dum (1..12). Opens only with two or fewer seats in the deal. Points that are no hand's
// points, a lap below 1 or dum outside 1..12 choose no word (kNoWord).
WordChoice strategy2(Money money, Money stake, int seats, int points, int lap, int dum);

}  // namespace trimba
