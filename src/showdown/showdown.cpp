// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/text.h"
#include "showdown/showdown_rules.h"
#include "table/game.h"

// The showdown: every card turns face up, the best hand takes the pot (or two equal best
// hands split it), and the next deal is prepared.

namespace trimba {

namespace {

constexpr Text kShowdownTitle = TRIMBA_TEXT("Showdown", "Вскрытие показало, что ...");

}  // namespace

void Game::Timer25_Timer() {
    // Stop the betting and lock the table.
    m_scheduler.setInterval(Timer25, 0);
    m_scheduler.setEnabled(Timer5, false);
    rub.enabled = false;
    enableActionButtons(false);

    // Turn all twelve cards face up, card by card for the four seats.
    CardString.assign(kCardString, kCardStringLength);
    for (int k = 1; k <= 3; ++k) {
        for (Seat s = 0; s < kSeats; ++s) {
            const int position = deck[3 * s + k];
            if (position >= 1 && position + 1 <= static_cast<int>(CardString.size()))
                overwrite(handCards[s][k], codeAt(CardString, position));
        }
        for (Seat s = 0; s < kSeats; ++s) {
            const std::string_view face = faceOf(handCards[s][k]);
            if (!face.empty()) overwrite(m.picture, face);
            overwrite(card(s, k).picture, m.picture);
        }
    }

    const ShowdownOutcome outcome =
        decideShowdown(score, [this](const Text& t) { return text(t); });
    m_scheduler.setEnabled(Timer5, false);
    xod = outcome.nextXod;
    switch (outcome.sound) {
        case ShowdownSound::Trimba:
            sou5();
            break;
        case ShowdownSound::UserWins:
            sou1();
            break;
        case ShowdownSound::OpponentWins:
            sou7();
            break;
    }
    lll = outcome.text;
    m_observer->showdownOpened(outcome);
    MessageBoxRequest& box = m_showdownBox;
    box.text = lll;
    writeText(box.title, kShowdownTitle);
    box.buttons = MsgButtons::Ok;
    box.icon = MsgIcon::None;
    box.closeAfterMs = m_observer->showdownCloseAfterMs();
    messageBox(box);

    // The pot is paid once the message is closed; every winner's share comes from the
    // same pot.
    const Money share = shareOfPot(bank, static_cast<int>(outcome.winners.size()));
    for (Seat w : outcome.winners)
        money(w) += share;
    const Money pot = bank;
    bank = 0;
    m_observer->potPaid(outcome, pot, share);
    m_scheduler.request(Timer4);
}

}  // namespace trimba
