// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/information_windows.h"
#include "table/game.h"

// Start-up, the screen check, a new game, the two ways out and the pop-up menu.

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

// Runs for the first game and for each later one, so the elapsed time is counted from a new
// gameStart.
void startClock(Game& g) {
    g.gameStart = g.clock().steadyMs();
    g.scheduler().setEnabled(g.Timer28, true);
}

}  // namespace

void Game::Form_Load() {
    sou2();
    if (m_observer->showSplash()) {
        frmSplash splash(*this);
        showModal(splash);
    }
    m_observer->gameBegins();
    record1();
    Timm();
    beginGame(*this);
    startClock(*this);
    // Requested last, once the money, the deal position and the clock are set.
    m_scheduler.request(Timer4);
}

// A height below 8000 ends the program; from 8000 to 10000 the window size is left alone, and
// above 10000 it is set here.
void Game::Form_Activate(int windowHeightTwips) {
    if (windowHeightTwips < 8000) {
        windowVisible = false;
        messageBox(TRIMBA_TEXT("Messages", "Переведите режим экрана в размер 800х600"),
                   TRIMBA_TEXT("Messages", "Настройте экран."), MsgButtons::Ok,
                   MsgIcon::Information);
        endProgram();
        // Keeps the labels from being filled in if endProgram returns.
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
        // Declining ends the program when any seat has less than 10: a seat with 9 leads out
        // through Form_Unload, while with 10 or more everywhere play goes on.
        if (denmy < 10 || denc1 < 10 || denc2 < 10 || denc3 < 10) Form_Unload();
        return;
    }
    // The running deal is stopped before beginGame resets the fields.
    stopDealCycle();
    m_observer->gameBegins();
    beginGame(*this);
    // beginGame changes the amounts but not their captions.
    rewriteMoneyLabels();
    rub.enabled = true;
    startClock(*this);
    m_scheduler.request(Timer4);
}

// Does not call writeOptions itself, unlike Form_Unload.
void Game::ext_Click() {
    sou();
    endProgram();
}

void Game::Form_Unload() {
    writeOptions();
    endProgram();
}

bool Game::Form_MouseUp(bool rightButton) {
    // Only reports whether it was the right button; no menu is opened here.
    return rightButton;
}

}  // namespace trimba
