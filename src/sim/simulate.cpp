// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/simulate.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <thread>
#include <vector>

#include "base/clock.h"
#include "base/random.h"
#include "base/virtual_time.h"
#include "records/name_entry_window.h"
#include "sim/user_policy.h"
#include "sim/user_turn.h"
#include "table/game.h"

namespace trimba::sim {

namespace {

constexpr int kTableHeightTwips = 8415;
constexpr std::int64_t kMaxDeals = 100000;
constexpr std::int64_t kQuietLimitMs = 3600000;  // an hour with nothing to do is a failure

std::uint64_t splitmix64(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

constexpr std::uint64_t kFnvPrime = 0x100000001B3ull;

// The FNV prime to the powers 0..8: the rounds of the zero bytes at the top of a number.
constexpr std::array<std::uint64_t, 9> fnvPowers() {
    std::array<std::uint64_t, 9> powers{};
    powers[0] = 1;
    for (std::size_t i = 1; i < powers.size(); ++i)
        powers[i] = powers[i - 1] * kFnvPrime;
    return powers;
}
constexpr std::array<std::uint64_t, 9> kFnvPowers = fnvPowers();

// FNV-1a over whole numbers, their eight bytes lowest first. A zero byte leaves the value to
// the multiplication alone, so the zero bytes above a small number are one multiplication.
struct Hash {
    std::uint64_t value = 0xCBF29CE484222325ull;
    void add(std::int64_t x) {
        auto bits = static_cast<std::uint64_t>(x);
        if (bits < 0x100) {
            // One byte (a card's letter, most amounts and points) and seven zero bytes.
            value = (value ^ bits) * kFnvPowers[8];
            return;
        }
        int rounds = 0;
        while (bits != 0) {
            value ^= bits & 0xFF;
            value *= kFnvPrime;
            bits >>= 8;
            ++rounds;
        }
        value *= kFnvPowers[8 - rounds];
    }
};

// The platform of a simulated game: boxes are answered at once, the new-game question with No,
// the name entry with "Игрок"; a window that closes by itself (the splash) gets its time.
class SimPlatform final : public Platform {
  public:
    void attach(Game& game, VirtualClock& clock) {
        m_game = &game;
        m_clock = &clock;
    }
    MsgAnswer messageBox(const MessageBoxRequest& request) override {
        return request.buttons == MsgButtons::YesNo ? MsgAnswer::No : MsgAnswer::Ok;
    }
    void showModal(WindowModel& window) override {
        window.show();
        if (auto* entry = dynamic_cast<Form5*>(&window)) {
            entry->type("Игрок");
            entry->click("Command1");
        } else if (window.isOpen() && window.control("Command1") != nullptr) {
            window.click("Command1");
        }
        if (window.isOpen()) {
            runVirtualWhile(m_game->scheduler(), *m_clock, m_clock->steadyMs() + kQuietLimitMs,
                            [&window] { return !window.isOpen(); });
        }
        if (window.isOpen()) window.close();
    }
    void playSound(const std::string&) override {}
    void quit() override {}

  private:
    Game* m_game = nullptr;
    VirtualClock* m_clock = nullptr;
};

// What a simulated game tells the parts beside it: nothing, and no sound is asked for, as the
// platform of a simulation has none to play.
class SimObserver final : public TableObserver {
  public:
    bool soundOn() const override { return false; }
};

// The table as a step left it, for the checks after the next step.
struct Snapshot {
    std::array<Money, 4> money{};
    Money bank = 0;
    Money stav = 0;
    std::array<int, 4> score{};
    std::int64_t created = 0;
    std::int64_t total = 0;  // the money of the seats and the pot

    void take(const Game& g) {
        money = {g.denmy, g.denc1, g.denc2, g.denc3};
        bank = g.bank;
        stav = g.stav;
        score = g.score;
        created = g.moneyCreated();
        total = std::int64_t{g.denmy} + g.denc1 + g.denc2 + g.denc3 + g.bank;
    }
    // The seats still in the deal.
    int inDeal() const {
        return (score[0] >= 0) + (score[1] >= 0) + (score[2] >= 0) + (score[3] >= 0);
    }
};

// One simulated game and its checks.
class GameRun {
  public:
    GameRun(std::uint64_t seed, int game, UserPolicy user, FileStore& files)
        : m_seed(seed),
          m_gameNumber(game),
          m_random(seed),
          m_policyRandom(splitmix64(seed ^ 0x5555555555555555ull)),
          m_user(user) {
        GameSetup setup;
        setup.files = &files;
        setup.decorations = false;
        setup.showMoves = false;
        setup.moneyLabels = false;
        m_game = std::make_unique<Game>(m_platform, m_clock, m_random, setup);
        m_platform.attach(*m_game, m_clock);
        m_game->setObserver(&m_observer);
    }

    GameResult play() {
        Game& g = *m_game;
        learnRoles();
        m_snapshots[m_latest].take(g);
        g.command([&g] { g.Form_Load(); });
        g.command([&g] { g.Form_Activate(kTableHeightTwips); });
        check(-1, Role::Other);
        Scheduler& scheduler = g.scheduler();
        bool mayAct = true;
        while (!g.ended()) {
            if (mayAct && userButtonsWait(g)) {
                actForUser(g, m_user, m_policyRandom);
                check(-1, Role::Other);
                mayAct = false;  // a step runs before the user's seat acts again
                continue;
            }
            const std::int64_t due = scheduler.nextDue();
            if (due > m_clock.steadyMs() + kQuietLimitMs)
                fail("the game stands still for an hour: nothing is due and the user is not asked");
            m_clock.advanceTo(due);
            scheduler.dispatchOne(due);
            const TimerId id = scheduler.lastDispatched();
            // A move of a card in flight and a tick of the game clock touch no money and no
            // turn; the next step's checks would see it if they did.
            const Role role = roleOf(id);
            if (role == Role::Untouched) continue;
            mayAct = true;
            if (role == Role::TurnTick) continue;
            if (role == Role::DealCard) {
                // A card dealt changes only the money of a seat that it puts out; the next
                // step's check counts that seat as put out and balances the books.
                m_cardsUnchecked = true;
                continue;
            }
            check(id, role);
            if (m_result.deals > kMaxDeals)
                fail("the game did not end within " + std::to_string(kMaxDeals) + " deals");
        }
        m_result.userWon = g.denmy >= 10;
        m_hash.add(m_result.deals);
        m_hash.add(g.denmy);
        m_hash.add(m_clock.steadyMs());
        m_result.signature = m_hash.value;
        m_result.moneyCreated = g.moneyCreated();
        return m_result;
    }

  private:
    // What a timer's step is to the checks: looked up by its id, so that a check costs a few
    // comparisons of numbers.
    enum class Role : std::uint8_t {
        Other,
        Untouched,  // changes nothing that is checked: not checked
        // The turn controller's tick gives the turn on: it moves no money, puts no seat out
        // of the deal and ends no turn, so what the checks would see the next step's checks
        // see as well. Not checked.
        TurnTick,
        Deal,
        Gather,
        DealCard,
        Showdown,
        Prepare,
        Turn
    };

    void learnRoles() {
        const Game& g = *m_game;
        auto give = [this](TimerId id, Role role) {
            const auto at = static_cast<std::size_t>(id);
            if (at >= m_roles.size()) m_roles.resize(at + 1, Role::Other);
            m_roles[at] = role;
        };
        give(g.Timer1, Role::Deal);
        give(g.Timer9, Role::Gather);
        for (int card = 2; card <= 12; ++card)
            give(g.cardTimer(card), Role::DealCard);
        give(g.Timer25, Role::Showdown);
        give(g.Timer4, Role::Prepare);
        for (TimerId turn : {g.Timer6, g.Timer7, g.Timer8})
            give(turn, Role::Turn);
        give(g.Timer5, Role::TurnTick);
        give(g.flightMove, Role::Untouched);
        give(g.Timer28, Role::Untouched);
    }

    Role roleOf(TimerId id) const {
        const auto at = static_cast<std::size_t>(id);
        return id >= 0 && at < m_roles.size() ? m_roles[at] : Role::Other;
    }

    // Checks the table after a step (a dispatched timer, or -1 for a command) against the
    // table after the step checked before it.
    void check(TimerId id, Role role) {
        Game& g = *m_game;
        const Snapshot& before = m_snapshots[m_latest];
        m_latest ^= 1;
        Snapshot& after = m_snapshots[m_latest];
        after.take(g);

        switch (role) {
            case Role::Deal:
                ++m_result.deals;
                m_betting = true;
                break;
            case Role::Showdown:
                if (before.inDeal() < 1 || before.inDeal() > 2) failShowdownSeats(before);
                settleShowdown(before, after);
                m_betting = false;
                break;
            case Role::Gather:
            case Role::Prepare:
                m_betting = false;
                break;
            case Role::Turn:
                m_turnOf = id == g.Timer6 ? 1 : id == g.Timer7 ? 2 : 3;
                break;
            default:
                break;
        }

        // The books: the money of the table changes only by what the rules create or remove.
        const std::int64_t created = after.created - before.created;
        const std::int64_t removed = created - (after.total - before.total);
        // A seat is put out of the game by the steps that gather and deal the cards (those
        // since the step checked before).
        std::int64_t putOut = 0;
        const bool cardsDealt = role == Role::Gather || m_cardsUnchecked;
        m_cardsUnchecked = false;
        if (cardsDealt) {
            for (int s = 0; s < kSeats; ++s)
                if (before.money[s] > 0 && before.money[s] < 10 && after.money[s] == 0)
                    putOut += before.money[s];
        }
        const bool oddDollar = role == Role::Showdown && m_lastSplit && before.bank % 2 != 0;
        if (removed != putOut + (oddDollar ? 1 : 0)) failBooks(id, before, after, created, putOut);
        m_result.moneyRemoved += removed;

        if (m_betting && g.kolvo != after.inDeal()) failSeatsInDeal(after);

        if (m_turnOf != 0 && !g.lastingStepUnderWay()) {
            const Control& label = g.wordLabel(m_turnOf);
            if (g.sl != 0 || label.visible ||
                label.caption != Game::wordLabelCaption(m_turnOf).source)
                failWordLabel(label);
            m_turnOf = 0;
        }

        m_result.maxStake = std::max<std::int64_t>(m_result.maxStake, after.stav);
        const Money most =
            std::max({after.money[0], after.money[1], after.money[2], after.money[3]});
        m_result.maxMoney = std::max<std::int64_t>(m_result.maxMoney, most);
    }

    // What a broken check says; kept out of the checks, which run after every step.
    [[noreturn, gnu::cold, gnu::noinline]] void failShowdownSeats(const Snapshot& before) const {
        fail("a showdown starts with " + std::to_string(before.inDeal()) + " seats in the deal");
    }
    [[noreturn, gnu::cold, gnu::noinline]] void failBooks(TimerId id, const Snapshot& before,
                                                          const Snapshot& after,
                                                          std::int64_t created,
                                                          std::int64_t putOut) const {
        std::ostringstream what;
        what << "the books do not balance: the table held " << before.total << " $, then "
             << after.total << " $, " << created << " $ created, " << putOut
             << " $ of seats put out, in the step "
             << (id >= 0 ? m_game->scheduler().name(id) : std::string("of a user command"));
        fail(what.str());
    }
    [[noreturn, gnu::cold, gnu::noinline]] void failSeatsInDeal(const Snapshot& after) const {
        fail("kolvo is " + std::to_string(m_game->kolvo) + " while " +
             std::to_string(after.inDeal()) + " seats are in the deal");
    }
    [[noreturn, gnu::cold, gnu::noinline]] void failWordLabel(const Control& label) const {
        fail("after the turn of seat " + std::to_string(m_turnOf) + " sl is " +
             std::to_string(m_game->sl) + " and its word label shows \"" + label.caption + "\"" +
             (label.visible ? " (visible)" : ""));
    }

    void settleShowdown(const Snapshot& before, const Snapshot& after) {
        Game& g = *m_game;
        int winners = 0;
        int winner = -1;
        for (int s = 0; s < kSeats; ++s) {
            if (after.money[s] > before.money[s]) {
                ++winners;
                winner = s;
            }
        }
        m_lastSplit = winners == 2;
        if (winners == 1) ++m_result.dealsWon[winner];
        if (winners == 2) ++m_result.splits;
        m_result.stakeSum += before.stav;
        m_hash.add(before.bank);
        m_hash.add(before.stav);
        m_hash.add(g.krug);
        for (int s = 0; s < kSeats; ++s) {
            m_hash.add(after.money[s]);
            m_hash.add(before.score[s]);
            for (int k = 1; k <= 3; ++k)
                for (char c : g.handCards[s][k])
                    m_hash.add(c);
        }
    }

    [[noreturn]] void fail(const std::string& what) const {
        throw SimulationFailure(what, m_seed, m_gameNumber, m_result.deals);
    }

    std::uint64_t m_seed;
    int m_gameNumber;
    VirtualClock m_clock;
    Random m_random;
    Random m_policyRandom;
    UserPolicy m_user;
    SimPlatform m_platform;
    SimObserver m_observer;  // outlives the game, which is destroyed first
    std::unique_ptr<Game> m_game;
    GameResult m_result;
    Hash m_hash;
    // The table after the step checked last (m_latest) and after the one before it.
    std::array<Snapshot, 2> m_snapshots{};
    int m_latest = 0;
    bool m_betting = false;
    bool m_cardsUnchecked = false;  // cards were dealt since the step checked last
    bool m_lastSplit = false;
    Seat m_turnOf = 0;
    std::vector<Role> m_roles;  // by timer id
};

}  // namespace

bool parsePolicy(const std::string& name, UserPolicy& out) {
    if (name == "caller")
        out = UserPolicy::Caller;
    else if (name == "strategy")
        out = UserPolicy::Strategy;
    else if (name == "random")
        out = UserPolicy::Random;
    else
        return false;
    return true;
}

std::uint64_t gameSeed(std::uint64_t seed, int game) {
    return splitmix64(splitmix64(seed) ^ static_cast<std::uint64_t>(game));
}

GameResult playGame(std::uint64_t seed, int game, UserPolicy user, FileStore& files) {
    return GameRun(seed, game, user, files).play();
}

namespace {

// The summary of the games played so far. Results are folded in game order, so that the
// summary is the same for any number of threads: a game that ends before an earlier one waits
// for it, and no thread starts a game more than kWindow games ahead of the earliest one not
// yet folded. A run of any length thus keeps a few thousand results at most.
class RunningSummary {
  public:
    static constexpr std::int64_t kWindow = 4096;

    // Waits until game `g` may start; false when the run stops first.
    bool mayStart(std::int64_t g) {
        std::unique_lock lock(m_mutex);
        m_room.wait(lock, [&] { return m_stopped || g < m_nextToFold + kWindow; });
        return !m_stopped;
    }
    void add(std::int64_t g, const GameResult& r) {
        std::lock_guard lock(m_mutex);
        m_waiting.emplace(g, r);
        while (!m_waiting.empty() && m_waiting.begin()->first == m_nextToFold) {
            fold(m_waiting.begin()->second);
            m_waiting.erase(m_waiting.begin());
            ++m_nextToFold;
        }
        m_room.notify_all();
    }
    void stop() {
        std::lock_guard lock(m_mutex);
        m_stopped = true;
        m_room.notify_all();
    }
    // The summary of every game folded; the means are worked out here.
    Summary finish() {
        Summary s = m_summary;
        s.signature = m_hash.value;
        const auto games = static_cast<double>(s.games);
        s.meanDealsPerGame = s.games > 0 ? static_cast<double>(s.deals) / games : 0;
        const std::int64_t showdowns =
            s.dealsWon[0] + s.dealsWon[1] + s.dealsWon[2] + s.dealsWon[3] + s.splits;
        s.meanStake =
            showdowns > 0 ? static_cast<double>(m_stakeSum) / static_cast<double>(showdowns) : 0;
        return s;
    }

  private:
    void fold(const GameResult& r) {
        Summary& s = m_summary;
        ++s.games;
        s.deals += r.deals;
        (r.userWon ? s.userWon : s.userLost) += 1;
        for (int seat = 0; seat < kSeats; ++seat)
            s.dealsWon[seat] += r.dealsWon[seat];
        s.splits += r.splits;
        s.maxDealsPerGame = std::max(s.maxDealsPerGame, r.deals);
        m_stakeSum += r.stakeSum;
        s.maxStake = std::max(s.maxStake, r.maxStake);
        s.maxMoney = std::max(s.maxMoney, r.maxMoney);
        s.moneyCreated += r.moneyCreated;
        s.moneyRemoved += r.moneyRemoved;
        m_hash.add(static_cast<std::int64_t>(r.signature));
    }

    std::mutex m_mutex;
    std::condition_variable m_room;
    std::map<std::int64_t, GameResult> m_waiting;  // ended, waiting for an earlier game
    std::int64_t m_nextToFold = 0;
    bool m_stopped = false;
    Summary m_summary;
    Hash m_hash;
    std::int64_t m_stakeSum = 0;
};

}  // namespace

Summary simulate(const SimulateOptions& options) {
    const auto startTime = std::chrono::steady_clock::now();
    const int games = std::max(options.games, 0);
    const int jobs = std::clamp(options.jobs, 1, std::max(games, 1));
    RunningSummary summary;
    std::atomic<std::int64_t> next{0};
    std::mutex failureMutex;
    std::optional<SimulationFailure> failure;

    auto worker = [&] {
        // The games' files are thrown away: they stay in memory, empty at every game's start.
        MemoryFiles files;
        for (;;) {
            const std::int64_t g = next.fetch_add(1);
            if (g >= games || !summary.mayStart(g)) return;
            const int game = static_cast<int>(g);
            try {
                files.clear();
                summary.add(g, playGame(gameSeed(options.seed, game), game, options.user, files));
            } catch (const SimulationFailure& f) {
                std::lock_guard lock(failureMutex);
                if (!failure || f.game < failure->game) failure = f;
                summary.stop();
                return;
            }
        }
    };
    std::vector<std::thread> threads;
    for (int j = 1; j < jobs; ++j)
        threads.emplace_back(worker);
    worker();
    for (auto& t : threads)
        t.join();
    if (failure) throw *failure;

    Summary s = summary.finish();
    s.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - startTime).count();
    s.dealsPerSecond = s.seconds > 0 ? static_cast<double>(s.deals) / s.seconds : 0;
    return s;
}

Json summaryJson(const Summary& s) {
    char signature[17];
    std::snprintf(signature, sizeof signature, "%016llx",
                  static_cast<unsigned long long>(s.signature));
    return {{"games", s.games},
            {"deals", s.deals},
            {"user_won", s.userWon},
            {"user_lost", s.userLost},
            {"deals_won", s.dealsWon},
            {"splits", s.splits},
            {"mean_deals_per_game", s.meanDealsPerGame},
            {"max_deals_per_game", s.maxDealsPerGame},
            {"mean_stake", s.meanStake},
            {"max_stake", s.maxStake},
            {"max_money", s.maxMoney},
            {"money_created", s.moneyCreated},
            {"money_removed", s.moneyRemoved},
            {"signature", signature},
            {"seconds", s.seconds},
            {"deals_per_second", s.dealsPerSecond}};
}

std::string summaryText(const Summary& s) {
    char signature[17];
    std::snprintf(signature, sizeof signature, "%016llx",
                  static_cast<unsigned long long>(s.signature));
    std::ostringstream out;
    out.setf(std::ios::fixed);
    out.precision(2);
    out << "games:               " << s.games << "\n"
        << "deals:               " << s.deals << "\n"
        << "won by the user:     " << s.userWon << "\n"
        << "lost by the user:    " << s.userLost << "\n"
        << "deals won by seat:   " << s.dealsWon[0] << " (user), " << s.dealsWon[1] << " (Трус), "
        << s.dealsWon[2] << " (Балбес), " << s.dealsWon[3] << " (Бывалый)\n"
        << "ТРИМБА splits:       " << s.splits << "\n"
        << "deals per game:      mean " << s.meanDealsPerGame << ", max " << s.maxDealsPerGame
        << "\n"
        << "stake at showdown:   mean " << s.meanStake << ", max " << s.maxStake << "\n"
        << "most money of a seat: " << s.maxMoney << " $\n"
        << "money created:       " << s.moneyCreated << " $ (negative money set to 0)\n"
        << "money removed:       " << s.moneyRemoved << " $ (seats put out, odd dollars)\n"
        << "signature:           " << signature << "\n"
        << "wall time:           " << s.seconds << " s\n"
        << "deals per second:    " << static_cast<std::int64_t>(s.dealsPerSecond) << "\n";
    return out.str();
}

}  // namespace trimba::sim
