// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/scheduler_driver.h"

#include <algorithm>
#include <limits>

namespace trimba {

SchedulerDriver::SchedulerDriver(Scheduler& scheduler, const Clock& clock, QObject* parent)
    : QObject(parent), m_scheduler(scheduler), m_clock(clock) {
    m_timer.setSingleShot(true);
    // The moves of a flying card are a few milliseconds apart: a coarse timer would bunch them.
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, [this] { onTimeout(); });
}

void SchedulerDriver::reschedule() {
    if (m_stopped) return;
    // A clock's tick due a little before the icon's next frame waits for it: one wake-up.
    const std::int64_t due = m_scheduler.wakeUpAt();
    if (due == Scheduler::kNever) {
        m_timer.stop();
        return;
    }
    const std::int64_t wait =
        std::clamp<std::int64_t>(due - m_clock.steadyMs(), 0, std::numeric_limits<int>::max());
    m_timer.start(static_cast<int>(wait));
}

void SchedulerDriver::stop() {
    m_stopped = true;
    m_timer.stop();
}

void SchedulerDriver::onTimeout() {
    if (m_stopped) return;
    // One timer per wake-up: when several are due at once, the event loop paints between them,
    // so every move of a flying card reaches the screen. The clocks and the icon that are due
    // with it run with it, and are painted together.
    const std::int64_t now = m_clock.steadyMs();
    int ran = 0;
    TimerId first = -1;
    if (m_scheduler.dispatchOne(now)) {
        ran = 1;
        first = m_scheduler.lastDispatched();
    }
    while (!m_stopped && m_scheduler.nextSharesWakeUps() && m_scheduler.nextDue() <= now)
        ran += m_scheduler.dispatchOne(now) ? 1 : 0;
    m_ranAlone = ran == 1 ? first : -1;
    if (m_afterDispatch) m_afterDispatch();
    reschedule();
}

}  // namespace trimba
