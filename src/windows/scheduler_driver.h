// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Drives the game's scheduler from the Qt event loop with one single-shot timer, always set
// to the moment the next timer of the game falls due. Nothing wakes the program up between,
// so an idle table costs only the wake-ups of its own slow timers.

#include <QObject>
#include <QTimer>
#include <functional>

#include "base/clock.h"
#include "base/scheduler.h"

namespace trimba {

class SchedulerDriver : public QObject {
  public:
    SchedulerDriver(Scheduler& scheduler, const Clock& clock, QObject* parent = nullptr);

    // Runs after every dispatched timer: the views bring themselves up to date.
    void setAfterDispatch(std::function<void()> fn) { m_afterDispatch = std::move(fn); }
    // Sets the timer to the next due time; call after anything that may have changed the
    // game's timers (a command, a nested event loop about to start).
    void reschedule();
    // Stops for good (the program ends).
    void stop();
    // The timer the latest wake-up ran, when it ran that one alone; -1 otherwise.
    TimerId ranAlone() const { return m_ranAlone; }
    // How long the Qt timer now waits, in ms; -1 when it is not running.
    int waitingMs() const { return m_timer.isActive() ? m_timer.interval() : -1; }

  private:
    void onTimeout();

    Scheduler& m_scheduler;
    const Clock& m_clock;
    QTimer m_timer;
    std::function<void()> m_afterDispatch;
    bool m_stopped = false;
    TimerId m_ranAlone = -1;
};

}  // namespace trimba
