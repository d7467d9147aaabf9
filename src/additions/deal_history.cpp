// SPDX-License-Identifier: GPL-3.0-or-later
#include "additions/deal_history.h"

#include "additions/points_text.h"
#include "base/money_format.h"
#include "hands/hand_points.h"

namespace trimba {

namespace {

// The longest history kept: a game of many deals keeps its latest ones.
constexpr std::size_t kMaxDeals = 500;

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

}  // namespace

std::string cardName(const CardCode& code) {
    if (code == "hh") return "Джокер";
    if (code.size() != 2) return "?";
    std::string rank;
    switch (code[1]) {
        case 'a':
            rank = "Т";
            break;
        case '0':
            rank = "10";
            break;
        case 'j':
            rank = "В";
            break;
        case 'q':
            rank = "Д";
            break;
        case 'k':
            rank = "К";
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
    if (m_deals.size() >= kMaxDeals) m_deals.erase(m_deals.begin());
    DealRecord deal;
    deal.number = m_deals.empty() ? 1 : m_deals.back().number + 1;
    deal.cards[0] = userCards;
    deal.points[0] = userPoints;
    deal.dealtIn = antePaid;
    for (Seat s = 0; s < kSeats; ++s)
        if (antePaid[s]) deal.events.push_back({s, "анте", ante});
    m_deals.push_back(std::move(deal));
}

void DealHistory::spoke(Seat seat, const std::string& text, Money paid) {
    if (DealRecord* deal = current(); deal && !deal->opened)
        deal->events.push_back({seat, text, paid});
}

void DealHistory::opened(const std::array<std::array<CardCode, 3>, kSeats>& cards, Money pot,
                         const std::string& result) {
    DealRecord* deal = current();
    if (!deal || deal->opened) return;
    deal->opened = true;
    deal->cards = cards;
    for (Seat s = 0; s < kSeats; ++s) {
        const auto& c = cards[s];
        const bool known = isCardCode(c[0]) && isCardCode(c[1]) && isCardCode(c[2]);
        deal->points[s] = known ? handPoints(c[0], c[1], c[2]) : -1;
    }
    deal->pot = pot;
    deal->result = trimmed(result);
}

void DealHistory::received(Seat seat, Money amount) {
    if (DealRecord* deal = current(); deal && deal->opened)
        deal->events.push_back({seat, "выигрыш", amount, true});
}

std::vector<std::string> DealHistory::lines() const {
    std::vector<std::string> out;
    for (auto deal = m_deals.rbegin(); deal != m_deals.rend(); ++deal) {
        out.push_back("Раздача " + std::to_string(deal->number));
        for (Seat s = 0; s < kSeats; ++s) {
            std::string line = std::string(kSeatNames[s]) + ": ";
            if (deal->cards[s][0].empty()) {
                line += deal->dealtIn[s] ? "карты закрыты" : "нет карт";
            } else {
                line += cardName(deal->cards[s][0]) + " " + cardName(deal->cards[s][1]) + " " +
                        cardName(deal->cards[s][2]);
                if (deal->points[s] >= 0) line += ", " + pointsText(deal->points[s]);
            }
            if (!deal->dealtIn[s]) line += " (вне игры)";
            out.push_back(line);
        }
        // The words and payments in order, the result, then what the winners received.
        auto eventLine = [](const HistoryEvent& e) {
            std::string line = std::string("  ") + kSeatNames[e.seat] + ": " + e.text;
            if (e.amount > 0) {
                line += " — ";
                line += formatMoney(e.amount);
            }
            return line;
        };
        for (const HistoryEvent& e : deal->events)
            if (!e.received) out.push_back(eventLine(e));
        if (deal->opened) {
            std::string line = "  Банк ";
            line += formatMoney(deal->pot);
            line += ". ";
            line += deal->result;
            out.push_back(line);
        }
        for (const HistoryEvent& e : deal->events)
            if (e.received) out.push_back(eventLine(e));
    }
    return out;
}

}  // namespace trimba
