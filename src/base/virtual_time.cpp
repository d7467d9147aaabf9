// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/virtual_time.h"

namespace trimba {

// Drives the scheduler without waiting: each round asks for the next due time, moves the clock
// there and dispatches one timer.
void runVirtualUntil(Scheduler& scheduler, VirtualClock& clock, std::int64_t until) {
    for (;;) {
        const std::int64_t due = scheduler.nextDue();
        // When no timer may run, nextDue() is kNever, beyond any smaller `until`.
        if (due > until) break;
        clock.advanceTo(due);
        scheduler.dispatchOne(clock.steadyMs());
    }
    clock.advanceTo(until);
}

bool runVirtualWhile(Scheduler& scheduler, VirtualClock& clock, std::int64_t limit,
                     const std::function<bool()>& stop) {
    for (;;) {
        if (stop()) return true;
        const std::int64_t due = scheduler.nextDue();
        if (due > limit) {
            clock.advanceTo(limit);
            // Asked again because moving the clock may have changed the answer.
            return stop();
        }
        clock.advanceTo(due);
        scheduler.dispatchOne(clock.steadyMs());
    }
}

}  // namespace trimba
