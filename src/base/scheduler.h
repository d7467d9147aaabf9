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
#include <deque>
#include <functional>
#include <limits>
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

    // Gives a timer another handler (the continuation of a lasting step). Not to be called
    // from inside that timer's own handler.
    void setHandler(TimerId id, std::function<void()> handler);
    void setInterval(TimerId id, int ms);
    void setEnabled(TimerId id, bool enabled);
    void request(TimerId id) { setInterval(id, 1); }
    int interval(TimerId id) const { return m_entries[id].interval; }
    bool enabled(TimerId id) const { return m_entries[id].enabled; }
    bool armed(TimerId id) const { return m_entries[id].armed; }
    std::int64_t dueAt(TimerId id) const { return m_entries[id].due; }
    const std::string& name(TimerId id) const { return m_entries[id].name; }
    // The timer of that name, or -1.
    TimerId find(const std::string& name) const;
    int count() const { return static_cast<int>(m_entries.size()); }
    bool alive(TimerId id) const { return m_entries[id].alive; }

    void setStepsHeld(bool held) { m_stepsHeld = held; }
    bool stepsHeld() const { return m_stepsHeld; }

    // When the next timer that may run now falls due; kNever when none is armed.
    std::int64_t nextDue() const;
    // Runs the earliest timer due at or before `now`; false when none is due.
    bool dispatchOne(std::int64_t now);
    // The timer that the latest dispatchOne at this level ran (-1 before any).
    TimerId lastDispatched() const { return m_last; }

  private:
    struct Entry {
        std::string name;
        TimerKind kind = TimerKind::Step;
        std::function<void()> handler;
        int interval = 0;
        bool enabled = true;
        bool alive = true;
        bool armed = false;
        std::int64_t due = kNever;
        std::uint64_t order = 0;
    };

    void rearm(TimerId id);
    void disarm(TimerId id);
    bool mayRun(const Entry& e) const { return !(m_stepsHeld && e.kind == TimerKind::Step); }

    const Clock& m_clock;
    std::deque<Entry> m_entries;   // a deque: entries never move while a handler runs
    std::vector<TimerId> m_armed;  // the armed timers, few at any time
    std::uint64_t m_order = 0;
    bool m_stepsHeld = false;
    TimerId m_last = -1;
};

}  // namespace trimba
