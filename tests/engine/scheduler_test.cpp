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

// A clock that shares its wake-ups (1000 ms, an allowance of 50 ms) and one more timer: when
// the program wakes next.
TEST(Scheduler, AClockWaitsForTheNextTimerWithinATwentiethOfItsInterval) {
    struct Case {
        const char* what;
        TimerKind otherKind;
        int otherInterval;  // armed at 0 like the clock
        bool shares;
        bool stepsHeld;
        std::int64_t wakeUp;
    };
    const Case cases[] = {
        {"the icon 30 ms after the clock: one wake-up for both", TimerKind::Free, 1030, true, false,
         1030},
        {"the icon 50 ms after: still within the allowance", TimerKind::Free, 1050, true, false,
         1050},
        {"the icon 60 ms after: too late to wait for", TimerKind::Free, 1060, true, false, 1000},
        {"a step 20 ms after: the clock waits, the step does not", TimerKind::Step, 1020, true,
         false, 1020},
        {"a held step is not waited for", TimerKind::Step, 1020, true, true, 1000},
        {"a timer that does not share runs on time", TimerKind::Free, 1030, false, false, 1000},
        {"the other timer due first runs on time", TimerKind::Free, 990, true, false, 990},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VirtualClock caseClock;
        Scheduler s{caseClock};
        const TimerId clockTick = s.add(
            "clock", TimerKind::Free, [] {}, 1000, true);
        s.add(
            "other", c.otherKind, [] {}, c.otherInterval, true);
        if (c.shares) s.shareWakeUps(clockTick);
        s.setStepsHeld(c.stepsHeld);
        EXPECT_EQ(s.wakeUpAt(), c.wakeUp);
        EXPECT_EQ(s.nextDue(), std::min<std::int64_t>(1000, c.stepsHeld ? 1000 : c.otherInterval));
    }
}

// The wall clock, the icon and the game clock due within a few milliseconds of each other run
// at one wake-up; a fourth due beyond the icon's allowance (247 / 20 = 12 ms) waits for the next.
TEST(Scheduler, TimersThatShareGatherWhileEachIsWithinTheAllowanceOfThoseBefore) {
    VirtualClock clock;
    Scheduler s{clock};
    const TimerId wall = s.add(
        "wall", TimerKind::Free, [] {}, 1000, true);  // due at 1000
    clock.advanceTo(752);
    const TimerId icon = s.add(
        "icon", TimerKind::Free, [] {}, 247, true);  // due at 999
    const TimerId game = s.add(
        "game", TimerKind::Free, [] {}, 251, true);  // due at 1003
    s.add(
        "late", TimerKind::Free, [] {}, 264, true);  // due at 1016
    EXPECT_EQ(s.wakeUpAt(), 999);
    for (TimerId t : {wall, icon, game})
        s.shareWakeUps(t);
    EXPECT_EQ(s.wakeUpAt(), 1003);
}

}  // namespace
}  // namespace trimba
