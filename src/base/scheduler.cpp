// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/scheduler.h"

#include <algorithm>

namespace trimba {

TimerId Scheduler::add(std::string name, TimerKind kind, std::function<void()> handler,
                       int interval, bool enabled) {
    const TimerId id = static_cast<TimerId>(m_timing.size());
    Timing& t = m_timing.emplace_back();
    t.kind = kind;
    t.interval = interval;
    t.enabled = enabled;
    m_bodies.push_back(std::make_unique<Body>(Body{std::move(name), std::move(handler)}));
    m_armed.resize(m_timing.size());
    if (enabled && interval > 0) rearm(id);
    return id;
}

void Scheduler::remove(TimerId id) {
    disarm(id);
    m_timing[id].alive = false;
    m_timing[id].enabled = false;
}

TimerId Scheduler::find(const std::string& name) const {
    for (std::size_t i = 0; i < m_timing.size(); ++i) {
        if (m_timing[i].alive && m_bodies[i]->name == name) return static_cast<TimerId>(i);
    }
    return -1;
}

void Scheduler::rearm(TimerId id) {
    Timing& t = m_timing[id];
    t.due = m_clock.steadyMs() + t.interval;
    t.order = ++m_order;
    if (t.armedAt == kNotArmed) {
        t.armedAt = m_armedCount;
        m_armed[static_cast<std::size_t>(m_armedCount++)] = id;
    }
    // The timer found next stays the next one unless this one may run and falls due before
    // it (at the same time, this one runs after: it was armed last).
    if (!m_nextKnown) return;
    if (id == m_next) {
        m_nextKnown = false;
    } else if (mayRun(t) && (m_next < 0 || t.due < m_timing[m_next].due)) {
        m_next = id;
    }
}

void Scheduler::disarm(TimerId id) {
    Timing& t = m_timing[id];
    t.due = kNever;
    if (t.armedAt == kNotArmed) return;
    if (id == m_next) m_nextKnown = false;
    // The last of the list takes this one's place: the search compares due times and
    // orders, not places.
    const TimerId moved = m_armed[static_cast<std::size_t>(--m_armedCount)];
    m_armed[static_cast<std::size_t>(t.armedAt)] = moved;
    m_timing[moved].armedAt = t.armedAt;
    t.armedAt = kNotArmed;
}

std::int64_t Scheduler::nextDue() const {
    if (!m_nextKnown) {
        // The earliest timer that may run; at equal due times the one armed first. Which
        // timer wins is hard to foresee, so the choice is written without branches: the
        // processor need not guess it.
        TimerId best = -1;
        std::int64_t bestDue = kNever;
        std::uint64_t bestOrder = 0;
        for (int i = 0; i < m_armedCount; ++i) {
            const TimerId id = m_armed[static_cast<std::size_t>(i)];
            const Timing& t = m_timing[id];
            const bool before =
                best < 0 || t.due < bestDue || (t.due == bestDue && t.order < bestOrder);
            const bool better = mayRun(t) && before;
            best = better ? id : best;
            bestDue = better ? t.due : bestDue;
            bestOrder = better ? t.order : bestOrder;
        }
        m_next = best;
        m_nextKnown = true;
    }
    return m_next < 0 ? kNever : m_timing[m_next].due;
}

std::int64_t Scheduler::wakeUpAt() const {
    // The timers in the order they fall due, for as long as each falls due within the
    // allowance of all those before it: the wake-up is when the last of them does.
    std::int64_t wake = nextDue();
    if (wake == kNever || !m_timing[m_next].sharesWakeUps) return wake;
    std::int64_t limit = wake + m_timing[m_next].interval / 20;
    // The order in which timers run: by due time, then by the order they were armed in.
    const auto before = [](const Timing& a, const Timing& b) {
        return a.due < b.due || (a.due == b.due && a.order < b.order);
    };
    TimerId last = m_next;
    for (;;) {
        // The timer that runs next after `last`.
        TimerId next = -1;
        for (int i = 0; i < m_armedCount; ++i) {
            const TimerId id = m_armed[static_cast<std::size_t>(i)];
            const Timing& t = m_timing[id];
            if (mayRun(t) && before(m_timing[last], t) && (next < 0 || before(t, m_timing[next])))
                next = id;
        }
        if (next < 0 || m_timing[next].due > limit) return wake;
        const Timing& n = m_timing[next];
        wake = n.due;
        if (!n.sharesWakeUps) return wake;
        limit = std::min(limit, n.due + n.interval / 20);
        last = next;
    }
}

bool Scheduler::dispatchOne(std::int64_t now) {
    if (nextDue() > now) return false;
    const TimerId best = m_next;
    if (best < 0) return false;
    // Armed again for its next period before it runs; the handler may stop or re-arm it.
    // (What rearm() does for the armed timer found next.)
    Timing& t = m_timing[best];
    t.due = m_clock.steadyMs() + t.interval;
    t.order = ++m_order;
    m_nextKnown = false;
    m_last = best;
    m_bodies[best]->handler();
    m_last = best;  // a modal loop inside the handler may have dispatched others
    return true;
}

}  // namespace trimba
