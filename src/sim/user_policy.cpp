// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/user_policy.h"

#include <array>

namespace trimba::sim {

namespace {

enum class Action { Open, Call, Raise10, Raise20, Fold };

// An enabled but hidden button does not count, nor does a visible disabled one; userButtonsWait
// applies the same test.
bool ready(const Control& c) {
    return c.visible && c.enabled;
}

// A few actions, kept without a heap.
struct Actions {
    // One place for each Action. allowedActions adds an action at most once, so push_back does
    // without a bounds check; a sixth action needs a larger array.
    std::array<Action, 5> items{};
    std::size_t count = 0;
    void push_back(Action a) { items[count++] = a; }
    bool empty() const { return count == 0; }
    std::size_t size() const { return count; }
    Action front() const { return items[0]; }
    Action operator[](std::size_t i) const { return items[i]; }
    const Action* begin() const { return items.data(); }
    const Action* end() const { return items.data() + count; }
};

// The actions that the buttons offer now and that the game would not refuse.
Actions allowedActions(const Game& g) {
    // The order of the tests fixes what front() returns and which action a random index picks, so
    // changing it changes the games played from a given seed.
    Actions allowed;
    if (ready(g.Command1) && g.userMayOpen()) allowed.push_back(Action::Open);
    if (ready(g.Command3) && g.userMayCall()) allowed.push_back(Action::Call);
    // Both raises start from Command2, but the game is asked about each amount, so 10 can be
    // allowed while 20 is not.
    if (ready(g.Command2) && g.userMayRaise(10)) allowed.push_back(Action::Raise10);
    if (ready(g.Command2) && g.userMayRaise(20)) allowed.push_back(Action::Raise20);
    if (ready(g.Command10)) allowed.push_back(Action::Fold);
    return allowed;
}

bool contains(const Actions& actions, Action a) {
    for (Action x : actions)
        if (x == a) return true;
    return false;
}

// Calls when it can, otherwise folds; opens when allowed after the third lap (or alone).
Action callerChoice(const Game& g, const Actions& allowed) {
    // With two seats left, lap 3 still goes on to Call and lap 4 opens.
    if (contains(allowed, Action::Open) && (g.kolvo == 1 || g.krug > 3)) return Action::Open;
    if (contains(allowed, Action::Call)) return Action::Call;
    if (contains(allowed, Action::Fold)) return Action::Fold;
    // Reached when only raises, or an opening still too early, are allowed. The list must not be
    // empty.
    return allowed.front();
}

Action strategyChoice(const Game& g, const Actions& allowed) {
    Action wanted = Action::Call;
    switch (strategyWordForUser(g)) {
        case 2:
            wanted = Action::Raise10;
            break;
        case 3:
            wanted = Action::Raise20;
            break;
        case 4:
            wanted = Action::Open;
            break;
        case 5:
            wanted = Action::Fold;
            break;
        default:
            break;
    }
    // A refused raise of 20 does not become a raise of 10; the caller's rule decides instead.
    return contains(allowed, wanted) ? wanted : callerChoice(g, allowed);
}

}  // namespace

void actForUser(Game& g, UserPolicy policy, Random& random) {
    // A stake panel left open is closed first; the turn's buttons come back.
    if (g.Frame1.visible && ready(g.Command9)) g.click("Command9");
    const Actions allowed = allowedActions(g);
    // Later steps rely on this return: front() and the random draw both need at least one action.
    if (allowed.empty()) return;
    Action a = Action::Call;
    switch (policy) {
        case UserPolicy::Caller:
            a = callerChoice(g, allowed);
            break;
        case UserPolicy::Strategy:
            a = strategyChoice(g, allowed);
            break;
        case UserPolicy::Random:
            // wholeUpTo(n) draws 1 to n, so one is taken off for the index: three actions give 0,
            // 1 or 2.
            a = allowed[static_cast<std::size_t>(
                random.wholeUpTo(static_cast<int>(allowed.size())) - 1)];
            break;
    }
    switch (a) {
        case Action::Open:
            g.click("Command1");
            break;
        case Action::Call:
            g.click("Command3");
            break;
        case Action::Raise10:
            // Command4 and Command5 belong to the stake panel, so Command2 has to be pressed
            // first.
            g.click("Command2");
            g.click("Command4");
            break;
        case Action::Raise20:
            g.click("Command2");
            g.click("Command5");
            break;
        case Action::Fold:
            g.click("Command10");
            break;
    }
}

}  // namespace trimba::sim
