// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Running the scheduler on a virtual clock: time jumps from one due timer to the next.

#include <cstdint>
#include <functional>

#include "base/clock.h"
#include "base/scheduler.h"

namespace trimba {

// Runs every timer that falls due up to `until`, then sets the clock to `until`.
void runVirtualUntil(Scheduler& scheduler, VirtualClock& clock, std::int64_t until);

// Runs due timers until `stop` holds (checked before each timer) or the clock would pass
// `limit`. Returns true when `stop` held.
bool runVirtualWhile(Scheduler& scheduler, VirtualClock& clock, std::int64_t limit,
                     const std::function<bool()>& stop);

}  // namespace trimba
