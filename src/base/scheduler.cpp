#include "base/scheduler.h"

#include <algorithm>

namespace trimba {

TimerId Scheduler::add(std::string name, TimerKind kind, std::function<void()> handler,
                       int interval, bool enabled) {
    const TimerId id = static_cast<TimerId>(m_entries.size());
    Entry& e = m_entries.emplace_back();
    e.name = std::move(name);
    e.kind = kind;
    e.handler = std::move(handler);
    e.interval = interval;
    e.enabled = enabled;
    if (enabled && interval > 0) rearm(id);
    return id;
}

void Scheduler::remove(TimerId id) {
    disarm(id);
    m_entries[id].alive = false;
    m_entries[id].enabled = false;
}

TimerId Scheduler::find(const std::string& name) const {
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].alive && m_entries[i].name == name) return static_cast<TimerId>(i);
    }
    return -1;
}

void Scheduler::setHandler(TimerId id, std::function<void()> handler) {
    m_entries[id].handler = std::move(handler);
}

void Scheduler::setInterval(TimerId id, int ms) {
    Entry& e = m_entries[id];
    if (!e.alive) return;
    e.interval = ms;
    if (e.enabled && ms > 0)
        rearm(id);
    else
        disarm(id);
}

void Scheduler::setEnabled(TimerId id, bool enabled) {
    Entry& e = m_entries[id];
    if (!e.alive || e.enabled == enabled) return;
    e.enabled = enabled;
    if (enabled && e.interval > 0)
        rearm(id);
    else
        disarm(id);
}

void Scheduler::rearm(TimerId id) {
    Entry& e = m_entries[id];
    e.due = m_clock.steadyMs() + e.interval;
    e.order = ++m_order;
    if (!e.armed) {
        e.armed = true;
        m_armed.push_back(id);
    }
}

void Scheduler::disarm(TimerId id) {
    Entry& e = m_entries[id];
    e.due = kNever;
    if (e.armed) {
        e.armed = false;
        m_armed.erase(std::find(m_armed.begin(), m_armed.end(), id));
    }
}

std::int64_t Scheduler::nextDue() const {
    std::int64_t best = kNever;
    for (TimerId id : m_armed) {
        const Entry& e = m_entries[id];
        if (mayRun(e) && e.due < best) best = e.due;
    }
    return best;
}

bool Scheduler::dispatchOne(std::int64_t now) {
    TimerId best = -1;
    for (TimerId id : m_armed) {
        const Entry& e = m_entries[id];
        if (e.due > now || !mayRun(e)) continue;
        if (best < 0 || e.due < m_entries[best].due ||
            (e.due == m_entries[best].due && e.order < m_entries[best].order))
            best = id;
    }
    if (best < 0) return false;
    // Armed again for its next period before it runs; the handler may stop or re-arm it.
    rearm(best);
    m_last = best;
    m_entries[best].handler();
    m_last = best;  // a modal loop inside the handler may have dispatched others
    return true;
}

}  // namespace trimba
