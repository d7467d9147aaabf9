// SPDX-License-Identifier: GPL-3.0-or-later
#include <array>
#include <bitset>

#include "base/text.h"
#include "table/game.h"

// The deal step: the shuffle, the twelve codes of the deal, the user's cards face up, the
// hands scored, and the antes taken into the pot.

namespace trimba {

namespace {

// Entries 2..42 of deckOrder: each drawn 1..42, and drawn again while an earlier entry holds
// that number. Entry 1 was drawn by the upkeep tick. The odd entries, in their order, are the
// start positions of the 21 codes: they fill the deck in that order.
void shuffle(Game& g) {
    // One draw a turn: a drawn number already held is written where the next entry goes and
    // written over by the next draw. Whether a number is held is a coin toss that gets ever
    // more likely; counted instead of branched on, it leaves the processor nothing to guess
    // but the end of the loop.
    // The draws go on until every number 1..42 is held (entry 1 is one of them, drawn 1..42).
    constexpr std::uint64_t kAll = ((std::uint64_t{1} << 43) - 1) & ~std::uint64_t{1};
    std::uint64_t used = (std::uint64_t{1} << g.deckOrder[1]) & kAll;
    std::int16_t* entry = &g.deckOrder[2];
    while (used != kAll) {
        const int drawn = g.random().wholeUpTo(42);
        const std::uint64_t bit = std::uint64_t{1} << drawn;
        *entry = static_cast<std::int16_t>(drawn);
        entry += (used & bit) == 0;
        used |= bit;
    }
    // The odd entries in their order, picked out of the 42 afterwards (not once a draw): each
    // is written to the next free place, which only an odd one keeps.
    std::array<std::int16_t, 44> odd{};
    int fill = 0;
    for (int i = 1; i <= 42; ++i) {
        const std::int16_t number = g.deckOrder[static_cast<std::size_t>(i)];
        odd[static_cast<std::size_t>(fill) + 1] = number;
        fill += number & 1;
    }
    for (int k = 1; k <= fill && g.deckFill < 21; ++k)
        g.deck[++g.deckFill] = odd[static_cast<std::size_t>(k)];
}

// The start position (1, 3, ..., 41) of a code in the code string, or 0.
int positionOf(const std::string& cards, const CardCode& code) {
    for (int p = 1; p <= 41; p += 2)
        if (cards.compare(p - 1, 2, code) == 0) return p;
    return 0;
}

// A deal set up in advance: deck(1..12) point at those codes, deck(13..21) hold the rest in
// the order of the code string. Twelve codes that are not twelve different cards are ignored.
void forceDeck(Game& g, const std::array<CardCode, 12>& codes) {
    std::bitset<43> taken;
    std::array<std::int16_t, 12> positions{};
    for (std::size_t i = 0; i < codes.size(); ++i) {
        const int p = positionOf(g.CardString, codes[i]);
        if (p == 0 || taken.test(p)) return;
        taken.set(p);
        positions[i] = static_cast<std::int16_t>(p);
    }
    int fill = 0;
    for (std::int16_t p : positions)
        g.deck[++fill] = p;
    for (int p = 1; p <= 41; p += 2)
        if (!taken.test(p)) g.deck[++fill] = static_cast<std::int16_t>(p);
}

// True when the seat could pay.
bool takeAnte(Money& money, Money& bank) {
    if (money <= 9) return false;
    money -= 10;
    bank += 10;
    return true;
}

}  // namespace

void Game::Timer1_Timer() {
    m_scheduler.setEnabled(Timer28, true);
    m_scheduler.setInterval(Timer1, 0);
    deckFill = 0;
    shuffle(*this);
    CardString.assign(kCardString, kCardStringLength);
    if (m_forcedDeal) {
        forceDeck(*this, *m_forcedDeal);
        m_forcedDeal.reset();
    }

    for (int k = 1; k <= 3; ++k) {
        for (Seat seat = 0; seat < kSeats; ++seat)
            overwrite(handCards[seat][k], codeAt(CardString, deck[k + 3 * seat]));
        const std::string_view face = faceOf(handCards[0][k]);
        if (!face.empty()) overwrite(m.picture, face);
        overwrite(pc1[k].picture, m.picture);
    }

    for (Seat seat = 0; seat < kSeats; ++seat) {
        rank1[seat] = handCards[seat][1][1];
        suit1[seat] = handCards[seat][1][0];
        rank2[seat] = handCards[seat][2][1];
        suit2[seat] = handCards[seat][2][0];
        rank3[seat] = handCards[seat][3][1];
        suit3[seat] = handCards[seat][3][0];
    }

    Timer21();
    Timer22();
    Timer23();
    Timer24();

    bank = 0;
    std::array<bool, kSeats> antePaid{};
    antePaid[1] = takeAnte(denc1, bank);
    antePaid[2] = takeAnte(denc2, bank);
    antePaid[3] = takeAnte(denc3, bank);
    antePaid[0] = takeAnte(denmy, bank);
    m_observer->dealt(antePaid);
}

}  // namespace trimba
