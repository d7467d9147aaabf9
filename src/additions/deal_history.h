// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The deals of the current game as the user saw them: each seat's cards and points (an
// opponent's only once the deal was opened), every word said and every payment in order,
// the pot and the result.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "base/language.h"
#include "base/types.h"

namespace trimba {

class Game;

inline constexpr Text kSeatNames[kSeats] = {
    TRIMBA_TEXT("History", "Вы"), TRIMBA_TEXT("History", "Трус"), TRIMBA_TEXT("History", "Балбес"),
    TRIMBA_TEXT("History", "Бывалый")};

struct HistoryEvent {
    Seat seat = 0;
    std::string text;  // "анте", a word as the game writes it, or "выигрыш" (what it received)
    Money amount = 0;  // what the seat paid into the pot, or received from it
    bool received = false;
};

struct DealRecord {
    int number = 0;  // the deal's number in the game, 1 the first
    // Each seat's three codes and points, empty and -1 while the user cannot see them.
    // (No braced default: the strings start empty anyway, and Clang 14 crashes on one here.)
    std::array<std::array<CardCode, 3>, kSeats> cards;
    std::array<int, kSeats> points{-1, -1, -1, -1};
    std::array<bool, kSeats> dealtIn{};  // the seat paid its ante and took part
    std::vector<HistoryEvent> events;
    Money pot = 0;  // the pot when the cards were opened
    // The scores the showdown was decided by: they give the result's text in either language.
    std::array<int, kSeats> score{};
    bool opened = false;
};

class DealHistory {
  public:
    // A new game: the history starts empty.
    void clear() { m_deals.clear(); }
    // A deal was dealt: the user's cards and points, and who paid the ante of `ante`.
    void dealt(const std::array<CardCode, 3>& userCards, int userPoints,
               const std::array<bool, kSeats>& antePaid, Money ante);
    void spoke(Seat seat, std::string_view text, Money paid);
    // The cards were opened: every seat's cards (their points follow), the pot and the
    // scores that decided the showdown.
    void opened(const std::array<std::array<CardCode, 3>, kSeats>& cards, Money pot,
                const std::array<int, kSeats>& score);
    void received(Seat seat, Money amount);

    // The deals, the first dealt first.
    const std::vector<DealRecord>& deals() const { return m_deals; }
    // The history as lines of text, the newest deal first, in the language of `game` (none:
    // the game's own Russian).
    std::vector<std::string> lines(const Game* game = nullptr) const;

  private:
    DealRecord* current() { return m_deals.empty() ? nullptr : &m_deals.back(); }
    std::vector<DealRecord> m_deals;
};

// A card as the history writes it: "Т♣", "10♦", "Д♠", "К♥", "В♣", "Джокер"; in the language
// of `game` (none: Russian).
std::string cardName(const CardCode& code, const Game* game = nullptr);

}  // namespace trimba
