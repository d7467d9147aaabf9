// SPDX-License-Identifier: GPL-3.0-or-later
// The scheduler's order of steps: earliest first, ties by arming order, and held steps.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/scheduler.h"
#include "base/virtual_time.h"

namespace trimba {
namespace {

struct SchedulerFixture : ::testing::Test {
    VirtualClock clock;
    Scheduler scheduler{clock};
    std::vector<std::string> log;

    TimerId add(const std::string& name, TimerKind kind, int interval, bool enabled,
                std::function<void()> extra = {}) {
        return scheduler.add(
            name, kind,
            [this, name, extra] {
                log.push_back(name + "@" + std::to_string(clock.steadyMs()));
                if (extra) extra();
            },
            interval, enabled);
    }
};

TEST_F(SchedulerFixture, OneMillisecondStepRunsBeforeTheTickOfATimerEnabledWithIt) {
    TimerId step = -1;
    const TimerId tick = add("tick", TimerKind::Step, 100, false);
    step = add("step", TimerKind::Step, 0, true, [&] { scheduler.setInterval(step, 0); });
    scheduler.setEnabled(tick, true);
    scheduler.request(step);
    runVirtualUntil(scheduler, clock, 250);
    EXPECT_EQ(log, (std::vector<std::string>{"step@1", "tick@100", "tick@200"}));
}

TEST_F(SchedulerFixture, EqualDueTimesRunInArmingOrderAndSettingTheIntervalRearms) {
    const TimerId a = add("a", TimerKind::Step, 0, true);
    const TimerId b = add("b", TimerKind::Step, 0, true);
    scheduler.setInterval(b, 10);
    scheduler.setInterval(a, 10);
    runVirtualUntil(scheduler, clock, 10);
    EXPECT_EQ(log, (std::vector<std::string>{"b@10", "a@10"}));
    // Enabling an enabled timer does not restart it; setting its interval does.
    runVirtualUntil(scheduler, clock, 15);
    scheduler.setEnabled(a, true);
    scheduler.setInterval(b, 10);
    runVirtualUntil(scheduler, clock, 25);
    EXPECT_EQ(log, (std::vector<std::string>{"b@10", "a@10", "a@20", "b@25"}));
}

// The timer found next is kept between calls; arming, disarming and holding others must
// still give the earliest one that may run.
TEST_F(SchedulerFixture, TheNextTimerFollowsEveryArmingAndDisarming) {
    add("a", TimerKind::Step, 50, true);
    const TimerId b = add("b", TimerKind::Step, 0, true);
    const TimerId c = add("c", TimerKind::Free, 0, true);
    EXPECT_EQ(scheduler.nextDue(), 50);
    scheduler.setInterval(b, 20);  // earlier: it becomes the next
    EXPECT_EQ(scheduler.nextDue(), 20);
    scheduler.setInterval(c, 20);  // as early, armed later: b stays first
    EXPECT_EQ(scheduler.nextDue(), 20);
    scheduler.setStepsHeld(true);  // only the free timer may run
    EXPECT_EQ(scheduler.nextDue(), 20);
    scheduler.setInterval(b, 5);  // a held step armed earlier does not come first
    EXPECT_EQ(scheduler.nextDue(), 20);
    scheduler.setInterval(c, 0);  // nothing may run now
    EXPECT_EQ(scheduler.nextDue(), Scheduler::kNever);
    scheduler.setInterval(c, 30);
    EXPECT_EQ(scheduler.nextDue(), 30);
    scheduler.setStepsHeld(false);
    EXPECT_EQ(scheduler.nextDue(), 5);
    scheduler.setInterval(b, 0);  // the next one goes: a search finds a
    scheduler.setInterval(c, 0);
    EXPECT_EQ(scheduler.nextDue(), 50);
    runVirtualUntil(scheduler, clock, 120);
    EXPECT_EQ(log, (std::vector<std::string>{"a@50", "a@100"}));
}

TEST_F(SchedulerFixture, HeldStepsWaitWhileFreeTimersGoOn) {
    TimerId step = -1;
    step = add("step", TimerKind::Step, 0, true, [&] { scheduler.setInterval(step, 0); });
    const TimerId clockTick = add("clock", TimerKind::Free, 10, true);
    scheduler.request(step);
    scheduler.setStepsHeld(true);
    runVirtualUntil(scheduler, clock, 25);
    EXPECT_EQ(log, (std::vector<std::string>{"clock@10", "clock@20"}));
    scheduler.setStepsHeld(false);
    runVirtualUntil(scheduler, clock, 26);
    EXPECT_EQ(log.back(), "step@25");
    scheduler.remove(clockTick);
    runVirtualUntil(scheduler, clock, 100);
    EXPECT_EQ(log.size(), 3u);
}

}  // namespace
}  // namespace trimba
