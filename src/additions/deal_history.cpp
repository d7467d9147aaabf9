// SPDX-License-Identifier: GPL-3.0-or-later
#include "additions/deal_history.h"

#include "additions/points_text.h"
#include "base/money_format.h"
#include "hands/hand_points.h"
#include "opponents/strategies.h"
#include "showdown/showdown_rules.h"
#include "table/game.h"

namespace trimba {

namespace {

// What the history itself writes beside the words said.
constexpr Text kAnteWord = TRIMBA_TEXT("History", "анте");
constexpr Text kWonWord = TRIMBA_TEXT("History", "выигрыш");

// An event's text as a text of the program: the history's own, or a word said.
Text historyWord(const std::string& text) {
    // Events store the source wording, not a translation, so the matching text is looked up again
    // each time the history is shown and can follow the chosen language.
    if (text == kAnteWord.source) return kAnteWord;
    if (text == kWonWord.source) return kWonWord;
    return wordTextOf(text);
}

// The longest history kept: a game of many deals keeps its latest ones.
constexpr std::size_t kMaxDeals = 500;

// Strips leading blanks only; a text of nothing but blanks becomes empty.
std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

// A text in the language of `game`, or as the game writes it without one.
std::string say(const Game* game, const Text& text) {
    return game ? game->text(text) : std::string(text.source);
}

}  // namespace

std::string cardName(const CardCode& code, const Game* game) {
    // Has to come before the rank switch: the second 'h' is no rank there and would give "?".
    if (code == "hh") return say(game, TRIMBA_TEXT("History", "Джокер"));
    // Guards the indexing below, so an empty code gives "?" as well.
    if (code.size() != 2) return "?";
    std::string rank;
    // The second character is the rank and the first the suit, so 'k' has two meanings: "kk" is a
    // king here and clubs below, giving "К♣".
    switch (code[1]) {
        case 'a':
            rank = say(game, TRIMBA_TEXT("History", "Т"));
            break;
        case '0':
            rank = "10";
            break;
        case 'j':
            rank = say(game, TRIMBA_TEXT("History", "В"));
            break;
        case 'q':
            rank = say(game, TRIMBA_TEXT("History", "Д"));
            break;
        case 'k':
            rank = say(game, TRIMBA_TEXT("History", "К"));
            break;
        default:
            return "?";
    }
    switch (code[0]) {
        case 'k':
            return rank + "♣";
        case 'b':
            return rank + "♦";
        case 'p':
            return rank + "♠";
        case 'c':
            return rank + "♥";
        default:
            return "?";
    }
}

void DealHistory::dealt(const std::array<CardCode, 3>& userCards, int userPoints,
                        const std::array<bool, kSeats>& antePaid, Money ante) {
    // Dropping the oldest deal before adding keeps the list at 500 or fewer.
    if (m_deals.size() >= kMaxDeals) m_deals.erase(m_deals.begin());
    DealRecord deal;
    // Counts on from the last record rather than from the list's size, which stops growing: with
    // deals 2 to 501 kept, the next is 502.
    deal.number = m_deals.empty() ? 1 : m_deals.back().number + 1;
    // Seat 0 is the user. The other seats keep empty codes and -1 points until opened() fills them
    // in.
    deal.cards[0] = userCards;
    deal.points[0] = userPoints;
    deal.dealtIn = antePaid;
    for (Seat s = 0; s < kSeats; ++s)
        if (antePaid[s]) deal.events.push_back({s, kAnteWord.source, ante});
    m_deals.push_back(std::move(deal));
}

// Words go to the newest deal only while it is still closed; before the first deal or after the
// opening they are dropped.
void DealHistory::spoke(Seat seat, std::string_view text, Money paid) {
    if (DealRecord* deal = current(); deal && !deal->opened)
        deal->events.push_back({seat, std::string(text), paid});
}

void DealHistory::opened(const std::array<std::array<CardCode, 3>, kSeats>& cards, Money pot,
                         const std::array<int, kSeats>& score) {
    DealRecord* deal = current();
    // The first opening counts: a repeated call must not replace the stored pot and scores.
    if (!deal || deal->opened) return;
    deal->opened = true;
    deal->cards = cards;
    for (Seat s = 0; s < kSeats; ++s) {
        const auto& c = cards[s];
        // Points are worked out only from three valid codes; otherwise -1 stays as the mark that
        // makes lines() leave them out.
        const bool known = isCardCode(c[0]) && isCardCode(c[1]) && isCardCode(c[2]);
        deal->points[s] = known ? handPoints(c[0], c[1], c[2]) : -1;
    }
    deal->pot = pot;
    deal->score = score;
}

// The reverse condition of spoke(): a payout is recorded only once the deal is opened, so opened()
// must be called first.
void DealHistory::received(Seat seat, Money amount) {
    if (DealRecord* deal = current(); deal && deal->opened)
        deal->events.push_back({seat, kWonWord.source, amount, true});
}

std::vector<std::string> DealHistory::lines(const Game* game) const {
    const auto seatName = [game](Seat s) { return say(game, kSeatNames[s]); };
    const auto cards = [game](const std::array<CardCode, 3>& c) {
        return cardName(c[0], game) + " " + cardName(c[1], game) + " " + cardName(c[2], game);
    };
    std::vector<std::string> out;
    for (auto deal = m_deals.rbegin(); deal != m_deals.rend(); ++deal) {
        out.push_back(withArguments(say(game, TRIMBA_TEXT("History", "Раздача %1")),
                                    {std::to_string(deal->number)}));
        for (Seat s = 0; s < kSeats; ++s) {
            std::string line = seatName(s) + ": ";
            // The first code alone tells whether the hand is visible. A hidden hand reads as
            // closed if the seat paid its ante, else as no cards.
            if (deal->cards[s][0].empty()) {
                line += deal->dealtIn[s] ? say(game, TRIMBA_TEXT("History", "карты закрыты"))
                                         : say(game, TRIMBA_TEXT("History", "нет карт"));
            } else {
                line += cards(deal->cards[s]);
                if (deal->points[s] >= 0)
                    line += ", " + (game ? pointsText(deal->points[s], *game)
                                         : pointsText(deal->points[s]));
            }
            if (!deal->dealtIn[s]) line += say(game, TRIMBA_TEXT("History", " (вне игры)"));
            out.push_back(line);
        }
        // The words and payments in order, the result, then what the winners received.
        auto eventLine = [&](const HistoryEvent& e) {
            std::string line = "  " + seatName(e.seat) + ": " + say(game, historyWord(e.text));
            // A word said without a payment has amount 0 and gets no dash or sum.
            if (e.amount > 0) {
                line += " — ";
                line += formatMoney(e.amount);
            }
            return line;
        };
        // Two passes over the same events, split by `received`, leave room for the result line
        // between the play and the payouts.
        for (const HistoryEvent& e : deal->events)
            if (!e.received) out.push_back(eventLine(e));
        if (deal->opened) {
            // The result is decided again from the stored scores, so its wording comes out in the
            // requested language.
            const Translate translate = [game](const Text& t) { return say(game, t); };
            out.push_back("  " +
                          withArguments(say(game, TRIMBA_TEXT("History", "Банк %1.")),
                                        {formatMoney(deal->pot)}) +
                          " " + trimmed(decideShowdown(deal->score, translate).text));
        }
        for (const HistoryEvent& e : deal->events)
            if (e.received) out.push_back(eventLine(e));
    }
    return out;
}

}  // namespace trimba
