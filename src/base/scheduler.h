// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The scheduler of named timers that sequences the whole game.
//
// Every timer has an interval in milliseconds and an enabled flag; it is armed while it is
// enabled with a positive interval and falls due one interval after it was armed. Setting
// the interval always arms the timer anew; enabling an enabled timer changes nothing. A
// one-shot step is requested by giving it interval 1 and stops itself by setting 0. Of the
// timers that are due, the earliest runs first; at equal due times, the one armed first.
//
// While steps are held (a lasting step, such as a card flight, is under way), timers of the
// kind Step wait; Free timers (clocks, decorations, the moves of the lasting step) go on.

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "base/clock.h"

namespace trimba {

using TimerId = int;

enum class TimerKind { Step, Free };

class Scheduler {
  public:
    static constexpr std::int64_t kNever = std::numeric_limits<std::int64_t>::max();

    explicit Scheduler(const Clock& clock) : m_clock(clock) {}
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Registers a timer; it starts with the given interval and enabled flag.
    TimerId add(std::string name, TimerKind kind, std::function<void()> handler, int interval = 0,
                bool enabled = true);
    // Disarms a timer for good (a closed window's timer). Safe inside the timer's own handler.
    void remove(TimerId id);

    void setInterval(TimerId id, int ms);
    void setEnabled(TimerId id, bool enabled);
    void request(TimerId id) { setInterval(id, 1); }
    int interval(TimerId id) const { return m_timing[id].interval; }
    bool enabled(TimerId id) const { return m_timing[id].enabled; }
    bool armed(TimerId id) const { return m_timing[id].armedAt != kNotArmed; }
    std::int64_t dueAt(TimerId id) const { return m_timing[id].due; }
    const std::string& name(TimerId id) const { return m_bodies[id]->name; }
    // The timer of that name, or -1.
    TimerId find(const std::string& name) const;

    void setStepsHeld(bool held) {
        m_stepsHeld = held;
        m_nextKnown = false;
    }
    bool stepsHeld() const { return m_stepsHeld; }

    // When the next timer that may run now falls due; kNever when none is armed.
    std::int64_t nextDue() const;
    // Lets a timer of a long interval whose tick only shows the time (a clock, a decoration)
    // wait up to a twentieth of its interval for the timer due after it, so that the two run
    // at one wake-up of the program, as a coarse system timer would let them.
    void shareWakeUps(TimerId id) { m_timing[id].sharesWakeUps = true; }
    // When a program that sleeps between the timers should wake next: nextDue(), or later, at
    // the due time of the last of the timers that follow while each falls due within the
    // allowance of all the sharing ones before it. A timer that does not share never waits.
    std::int64_t wakeUpAt() const;
    // True when the timer due next shares its wake-ups.
    bool nextSharesWakeUps() const {
        nextDue();
        return m_next >= 0 && m_timing[m_next].sharesWakeUps;
    }
    // Runs the earliest timer due at or before `now`; false when none is due.
    bool dispatchOne(std::int64_t now);
    // The timer that the latest dispatchOne at this level ran (-1 before any).
    TimerId lastDispatched() const { return m_last; }

  private:
    static constexpr int kNotArmed = -1;
    // When a timer runs: kept apart from its handler so that the search for the next timer
    // reads a few small records only.
    struct Timing {
        std::int64_t due = kNever;
        std::uint64_t order = 0;
        int interval = 0;
        int armedAt = kNotArmed;  // its place in m_armed while armed
        TimerKind kind = TimerKind::Step;
        bool enabled = true;
        bool alive = true;
        bool sharesWakeUps = false;
    };
    // What a timer runs. Each body has a place of its own, so that a handler never moves
    // while it runs, even when it adds timers.
    struct Body {
        std::string name;
        std::function<void()> handler;
    };

    void rearm(TimerId id);
    void disarm(TimerId id);
    bool mayRun(const Timing& t) const { return !(m_stepsHeld && t.kind == TimerKind::Step); }

    const Clock& m_clock;
    std::vector<Timing> m_timing;
    std::vector<std::unique_ptr<Body>> m_bodies;
    // The armed timers, few at any time, in no order: the first m_armedCount places of a
    // list with a place for every timer, so that arming one never has to make room.
    std::vector<TimerId> m_armed;
    int m_armedCount = 0;
    std::uint64_t m_order = 0;
    bool m_stepsHeld = false;
    TimerId m_last = -1;
    // The timer nextDue() found, kept until a timer is armed, disarmed or held: the
    // dispatch that follows it then needs no second search.
    mutable TimerId m_next = -1;
    mutable bool m_nextKnown = false;
};

// Defined here, where every step can inline them: the steps call them most of all.
inline void Scheduler::setInterval(TimerId id, int ms) {
    Timing& t = m_timing[id];
    if (!t.alive) return;
    t.interval = ms;
    if (t.enabled && ms > 0)
        rearm(id);
    else
        disarm(id);
}

inline void Scheduler::setEnabled(TimerId id, bool enabled) {
    Timing& t = m_timing[id];
    if (!t.alive || t.enabled == enabled) return;
    t.enabled = enabled;
    if (enabled && t.interval > 0)
        rearm(id);
    else
        disarm(id);
}

}  // namespace trimba
