// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/information_windows.h"
#include "table/game.h"

// Start-up, the screen check, a new game, the two ways out, the pop-up menu, and the
// preparation of every deal.

namespace trimba {

namespace {

// Every seat starts a game with 500 $, the first speaker is the user, the clock starts anew.
void beginGame(Game& g) {
    g.krug = 0;
    g.xod = 0;
    g.xod1 = g.xod;
    g.denc1 = g.denc2 = g.denc3 = g.denmy = 500;
    g.X = kDealOrigin.left;
    g.Y = kDealOrigin.top;
}

void startClock(Game& g) {
    g.gameStart = g.clock().steadyMs();
    g.scheduler().setEnabled(g.Timer28, true);
}

// Nothing that the interrupted deal had scheduled runs in the new game: its steps, its
// turn controller, a card in flight and an opponent's pause.
void cancelPendingSteps(Game& g) {
    Scheduler& s = g.scheduler();
    s.setEnabled(g.Timer5, false);
    for (TimerId t : {g.Timer1, g.Timer6, g.Timer7, g.Timer8, g.Timer9, g.Timer25, g.pauseEnd})
        s.setInterval(t, 0);
    for (int n = 10; n <= 20; ++n)
        s.setInterval(g.flightTimers[n], 0);
    g.cancelFlight();
    if (g.lastingStepUnderWay()) g.endLastingStep();
}

}  // namespace

void Game::Form_Load() {
    sou2();
    frmSplash splash(*this);
    showModal(splash);
    record1();
    Timm();
    beginGame(*this);
    startClock(*this);
    m_scheduler.request(Timer4);
}

void Game::Form_Activate(int windowHeightTwips) {
    if (windowHeightTwips < 8000) {
        windowVisible = false;
        messageBox(TRIMBA_TEXT("Messages", "Переведите режим экрана в размер 800х600"),
                   TRIMBA_TEXT("Messages", "Настройте экран."), MsgButtons::Ok,
                   MsgIcon::Information);
        endProgram();
        return;
    }
    const WallTime now = m_clock.wallNow();
    Lbl_time.caption = formatTimeOfDay(now);
    Lbl_date.caption = formatDate(now);
    if (windowHeightTwips > 10000) {
        windowHeight = 9045;
        windowWidth = 12045;
    }
}

void Game::start_Click() {
    sou();
    const MsgAnswer answer = messageBox(TRIMBA_TEXT("Messages", "Вы хотите начать новую игру?"),
                                        kApplicationTitle, MsgButtons::YesNo, MsgIcon::Question);
    if (answer != MsgAnswer::Yes) {
        if (denmy < 10 || denc1 < 10 || denc2 < 10 || denc3 < 10) Form_Unload();
        return;
    }
    cancelPendingSteps(*this);
    beginGame(*this);
    rewriteMoneyLabels();
    rub.enabled = true;
    startClock(*this);
    m_scheduler.request(Timer4);
}

void Game::ext_Click() {
    sou();
    endProgram();
}

void Game::Form_Unload() {
    writeOptions();
    endProgram();
}

bool Game::Form_MouseUp(bool rightButton) {
    return rightButton;
}

void Game::Timer4_Timer() {
    m_scheduler.setEnabled(Timer5, false);
    m_scheduler.setInterval(Timer4, 0);
    m_scheduler.setInterval(Timer25, 0);
    rub.enabled = true;
    enableActionButtons(false);
    l_wm.visible = false;
    Frame1.visible = false;
    Shape2.visible = false;
    for (Seat seat = 1; seat < kSeats; ++seat) {
        wordLabel(seat).visible = false;
        wordLabel(seat).caption = text(wordLabelCaption(seat));
    }
    krug = 0;
    stav = 10;
    bank = 0;
    xod1 = xod;
    m_scheduler.request(Timer9);
}

}  // namespace trimba
