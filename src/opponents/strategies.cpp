// SPDX-License-Identifier: GPL-3.0-or-later
#include "opponents/strategies.h"

#include <limits>

#include "base/text.h"
#include "table/game.h"

// The two betting strategies of the opponents, written as their decision tables: a row for
// each money band, seat count, points and laps, and in it the word for each dum 1..12.

namespace trimba {

namespace {

// Turns an opponent's situation into a word code and a stake. Both strategy functions first refuse
// out-of-range arguments, then compare the money with multiples of the stake and split on three or
// more seats. That leads to a row, and in most cases dum picks the word in it. carryOut then works
// out the stake that goes with a word taken from a dum row. All of this is free of shared state;
// only the two Game methods at the end read the table's fields and write the choice back to sl,
// slovo and stav.
constexpr int C = kCall, R1 = kRaise10, R2 = kRaise20, O = kOpen, F = kFold;

using ByDum = std::array<int, 12>;  // the word for dum 1..12

// Serves as an open upper end, so from(k) and anyLap() need no special case in holds: every lap
// from the first one on compares as inside.
constexpr int kLastLap = std::numeric_limits<int>::max();

// ---- Strategy 1 ---------------------------------------------------------------------------

enum class Band1 { Above4x, Above2x, AtMost2x };

// The three bands times two seat cases give six rows, each pair exactly once, so a valid dum
// always finds its word. A new band needs both of its rows, or strategy1 falls through to kNoWord.
struct Strategy1Row {
    Band1 band;
    bool threeOrMoreSeats;
    ByDum byDum;
};

// clang-format off
constexpr std::array<Strategy1Row, 6> kStrategy1 = {{
    //                                 dum: 1  2  3  4  5  6  7  8   9   10  11  12
    {Band1::Above4x,  true,               {C, C, C, C,  C,  C, C, R1, R1, R1, R2, R2}},
    {Band1::Above4x,  false,              {C, C, C, R1, R1, O, O, O,  O,  O,  O,  O}},
    {Band1::Above2x,  true,               {C, C, C, C,  C,  C, R1, R1, R1, R1, R1, R1}},
    {Band1::Above2x,  false,              {C, C, C, C,  C,  C, O, O,  O,  O,  O,  O}},
    {Band1::AtMost2x, true,               {C, C, C, C,  C,  C, C, C,  C,  C,  C,  C}},
    {Band1::AtMost2x, false,              {O, O, O, O,  O,  O, O, O,  O,  O,  O,  O}},
}};
// clang-format on

Band1 band1(Money money, Money stake) {
    // The comparisons are strict and run from the highest band down, so an exact multiple belongs
    // to the lower band. With a stake of 50, money 201 is Above4x, 200 is Above2x and 100 is
    // AtMost2x.
    if (money > 4 * stake) return Band1::Above4x;
    if (money > 2 * stake) return Band1::Above2x;
    return Band1::AtMost2x;
}

// ---- Strategy 2 ---------------------------------------------------------------------------

struct Points {
    int low, high;  // the hand's points lie in low..high
};
struct Laps {
    int first, last;  // the lap lies in first..last
};

constexpr Points only(int p) {
    return {p, p};
}
// This is a closed range, not a choice of two values: either(30, 33) in kMiddle2 also covers 31
// and 32.
constexpr Points either(int p, int q) {
    return {p, q};
}
constexpr Laps anyLap() {
    return {1, kLastLap};
}
constexpr Laps lap(int k) {
    return {k, k};
}
constexpr Laps upTo(int k) {
    return {1, k};
}
constexpr Laps from(int k) {
    return {k, kLastLap};
}

// Within a table, the rows for one hand split the laps without gap or overlap, for instance
// upTo(3) followed by from(4) for 30 points. Keep both bounds in step when moving a split: a lap
// left out gives kNoWord, and a lap covered twice takes the earlier row.
struct Strategy2Row {
    Points points;
    Laps laps;
    ByDum byDum;
};

// clang-format off
// Rich (money above three stakes), three or more seats in the deal.
constexpr Strategy2Row kRich3[] = {
    //                                 dum: 1  2  3  4  5  6  7   8   9   10  11  12
    {only(10),       anyLap(),            {F, F, F, F, F, F, F,  F,  F,  F,  F,  F}},
    {only(11),       lap(1),              {F, F, F, F, F, F, F,  F,  C,  C,  C,  C}},
    {only(11),       from(2),             {F, F, F, F, F, F, F,  F,  F,  F,  F,  F}},
    {only(20),       upTo(2),             {F, F, F, F, F, F, C,  C,  C,  C,  C,  C}},
    {only(20),       from(3),             {F, F, F, F, F, F, F,  F,  F,  C,  C,  C}},
    {only(21),       upTo(2),             {F, F, F, F, C, C, C,  C,  C,  C,  C,  C}},
    {only(21),       from(3),             {F, F, F, F, F, F, F,  F,  C,  C,  C,  C}},
    {only(22),       upTo(3),             {C, C, C, C, C, C, C,  F,  F,  R1, R1, R1}},
    {only(22),       from(4),             {F, F, C, C, C, C, C,  C,  C,  C,  C,  C}},
    {only(30),       upTo(3),             {C, C, C, C, C, C, R1, R1, R1, R1, R1, R1}},
    {only(30),       from(4),             {C, C, C, C, C, C, C,  F,  R1, R1, R1, R1}},
    {only(31),       upTo(4),             {C, C, C, C, C, R1, R1, R1, R1, R1, R2, R2}},
    {only(31),       from(5),             {C, C, C, C, R1, R1, R1, R1, R1, R1, R1, R1}},
    {either(32, 33), upTo(4),             {C, C, C, C, C, C, R1, R1, R1, R2, R2, R2}},
    {either(32, 33), from(5),             {C, C, C, C, C, C, R1, R1, R1, R1, R1, R1}},
};

// Rich, two or fewer seats in the deal.
constexpr Strategy2Row kRich2[] = {
    //                                 dum: 1  2  3  4  5  6  7   8   9   10  11  12
    {only(10),       anyLap(),            {O, O, O, O, O, O, O,  O,  O,  O,  O,  O}},
    {only(11),       lap(1),              {O, O, O, O, O, O, O,  O,  O,  O,  C,  C}},
    {only(11),       from(2),             {O, O, O, O, O, O, O,  O,  O,  O,  O,  O}},
    {only(20),       upTo(2),             {O, O, O, O, O, O, C,  C,  C,  C,  C,  C}},
    {only(20),       from(3),             {O, O, O, O, O, O, O,  O,  O,  C,  C,  C}},
    {only(21),       upTo(2),             {O, O, O, O, O, O, C,  C,  C,  C,  C,  C}},
    {only(21),       from(3),             {O, O, O, O, O, O, O,  O,  O,  O,  O,  O}},
    {only(22),       upTo(3),             {C, C, C, C, O, O, O,  O,  O,  R1, R1, R1}},
    {only(22),       from(4),             {O, O, O, O, O, O, O,  O,  O,  O,  O,  O}},
    {only(30),       upTo(3),             {C, C, C, C, C, C, O,  O,  R1, R1, R1, R1}},
    {only(30),       from(4),             {O, O, O, O, O, O, O,  O,  O,  O,  O,  O}},
    {only(31),       upTo(4),             {O, C, C, C, C, C, C,  R1, R1, R1, R2, R2}},
    {only(31),       from(5),             {O, O, O, O, O, O, O,  O,  O,  O,  O,  O}},
    {either(32, 33), upTo(4),             {C, C, C, C, C, C, R1, R1, R1, R2, R2, R2}},
    {either(32, 33), from(5),             {O, O, O, O, O, O, O,  O,  O,  O,  O,  O}},
};

// Middle (one to three stakes), three or more seats in the deal.
constexpr Strategy2Row kMiddle3[] = {
    //                                 dum: 1  2  3  4  5  6  7   8   9   10  11  12
    {either(10, 11), anyLap(),            {F, F, F, F, F, F, F,  F,  F,  F,  F,  F}},
    {only(20),       upTo(2),             {F, F, F, F, F, F, F,  F,  C,  C,  C,  C}},
    {only(20),       from(3),             {F, F, F, F, F, F, F,  F,  F,  F,  F,  F}},
    {only(21),       upTo(2),             {F, F, F, F, F, F, C,  C,  C,  C,  C,  C}},
    {only(21),       from(3),             {F, F, F, F, F, F, F,  F,  F,  F,  F,  F}},
    {only(22),       upTo(3),             {C, C, C, C, C, C, C,  F,  F,  F,  F,  F}},
    {only(22),       from(4),             {F, F, F, F, F, F, F,  F,  F,  F,  F,  F}},
    {only(30),       upTo(3),             {C, C, C, C, C, C, C,  C,  F,  F,  F,  F}},
    {only(30),       from(4),             {F, F, F, F, F, F, F,  F,  F,  F,  F,  F}},
    {only(31),       upTo(4),             {C, C, C, C, C, C, C,  C,  C,  F,  F,  F}},
    {only(31),       from(5),             {F, F, F, F, F, F, F,  F,  F,  F,  F,  F}},
    {either(32, 33), upTo(4),             {C, C, C, C, C, C, C,  C,  C,  C,  F,  F}},
    {either(32, 33), from(5),             {C, C, C, F, F, F, F,  F,  F,  F,  F,  F}},
};

// Middle, two or fewer seats in the deal: dum plays no part; the opponent calls up to a lap
// and opens after it.
struct Middle2Row {
    // The lap limit is inclusive: with 31 points the opponent calls in laps 1 to 5 and opens from
    // lap 6. A limit of 0 opens at once, because laps start at 1.
    Points points;
    int callsThroughLap;  // 0: never calls
};
constexpr Middle2Row kMiddle2[] = {
    {only(10),       0},
    {only(11),       2},
    {only(20),       3},
    {either(21, 22), 4},
    {either(30, 33), 5},
};
// clang-format on

constexpr bool isHandPoints(int p) {
    // Without this test, impossible points such as 15 would still fold when the money is below the
    // stake, since that branch never looks at a table.
    for (int q : {10, 11, 20, 21, 22, 30, 31, 32, 33})
        if (p == q) return true;
    return false;
}

constexpr bool holds(Points range, int p) {
    return p >= range.low && p <= range.high;
}
constexpr bool holds(Laps range, int k) {
    return k >= range.first && k <= range.last;
}

// The array is taken by reference so that its length N is deduced; the tables differ in length, 15
// rows for the rich ones and 13 for kMiddle3.
template <std::size_t N>
int lookUp(const Strategy2Row (&table)[N], int points, int lap, int dum) {
    // The first matching row wins, and dum is used as an index without a check, so the caller must
    // have limited it to 1..12. In kRich3, 31 points in lap 5 with dum 5 reach index 4 of the
    // from(5) row, which is R1.
    for (const Strategy2Row& row : table)
        if (holds(row.points, points) && holds(row.laps, lap)) return row.byDum[dum - 1];
    return kNoWord;
}

// Only the two raises change the stake: 50 becomes 70 with kRaise20. Opening leaves it as it is,
// so the double payment is not included in the returned stake.
WordChoice carryOut(int sl, Money stake) {
    if (sl == kRaise10) stake += 10;
    if (sl == kRaise20) stake += 20;
    return {sl, stake};
}

}  // namespace

// Money 300, a stake of 100, two seats and dum 7 give Above2x with fewer than three seats; index 6
// of that row is O, so the opponent opens and the stake stays 100.
WordChoice strategy1(Money money, Money stake, int seats, int dum) {
    if (dum < 1 || dum > 12) return {kNoWord, stake};
    const Band1 band = band1(money, stake);
    const bool threeOrMore = seats >= 3;
    for (const Strategy1Row& row : kStrategy1)
        if (row.band == band && row.threeOrMoreSeats == threeOrMore)
            return carryOut(row.byDum[dum - 1], stake);
    return {kNoWord, stake};
}

// The band can change the word for the same cards. With a stake of 100, four seats, 20 points, lap
// 2 and dum 7, money 301 reads kRich3 and calls, while 300 reads kMiddle3 and folds.
WordChoice strategy2(Money money, Money stake, int seats, int points, int lap, int dum) {
    // The lap test matters most for kMiddle2, where lap 0 would otherwise pass as a lap to call
    // in. The dum test guards the array index, and it applies even where dum plays no part.
    if (!isHandPoints(points) || lap < 1 || dum < 1 || dum > 12) return {kNoWord, stake};
    const bool threeOrMore = seats >= 3;
    if (money > 3 * stake)
        return carryOut(lookUp(threeOrMore ? kRich3 : kRich2, points, lap, dum), stake);
    // One stake and three stakes themselves count as the middle band, so that every amount
    // of money gets a word.
    if (money >= stake) {
        if (threeOrMore) return carryOut(lookUp(kMiddle3, points, lap, dum), stake);
        for (const Middle2Row& row : kMiddle2)
            if (holds(row.points, points))
                return {lap <= row.callsThroughLap ? kCall : kOpen, stake};
        return {kNoWord, stake};
    }
    // Money below one stake folds whatever the cards, seats, lap or dum.
    return {kFold, stake};
}

// stav is both input and output: a raise stored here is the stake the next strategy call starts
// from. Calling this twice for one turn could therefore raise twice.
void Game::Strategia1() {
    const WordChoice choice = strategy1(moverMoney, stav, kolvo, dum);
    sl = choice.sl;
    overwrite(slovo, std::string_view(wordFor(choice.sl)));
    stav = choice.stake;
}

// moverMoney and score[xod] must belong to the same opponent when this runs. Points in score[xod]
// that no hand can have leave sl at kNoWord and stav unchanged.
void Game::Strategia2() {
    const WordChoice choice = strategy2(moverMoney, stav, kolvo, score[xod], krug, dum);
    sl = choice.sl;
    overwrite(slovo, std::string_view(wordFor(choice.sl)));
    stav = choice.stake;
}

}  // namespace trimba
