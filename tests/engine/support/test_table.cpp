// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/test_table.h"

#include <sys/resource.h>

#include <csignal>
#include <fstream>
#include <random>
#include <sstream>

namespace trimba::testing {

TempDir::TempDir() {
    std::random_device device;
    const auto base = std::filesystem::temp_directory_path();
    for (;;) {
        m_path = base / ("trimba-test-" + std::to_string(device()));
        // False means that the directory already exists, so another number is tried. Other errors
        // throw, which keeps the loop from spinning on an unwritable parent.
        if (std::filesystem::create_directory(m_path)) break;
    }
}

TempDir::~TempDir() {
    // The overloads with an error code do not throw, as an exception leaving a destructor would
    // end the test program.
    std::error_code ec;
    // A test may have taken rights from the directory, and its entries cannot be removed without
    // them.
    std::filesystem::permissions(m_path, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(m_path, ec);
}

void TempDir::write(const std::string& name, const std::string& bytes) const {
    std::ofstream out(m_path / name, std::ios::binary);
    out << bytes;
}

// A missing file reads as an empty string, the same as an empty one.
std::string TempDir::read(const std::string& name) const {
    std::ifstream in(m_path / name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

DiskFull::DiskFull(std::uint64_t bytes) {
    // A write beyond the limit then fails with an error instead of a signal.
    m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    m_previousSoft = limit.rlim_cur;
    // Only the soft limit is lowered. The hard one stays, so the destructor may raise the soft
    // limit again without privileges.
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

DiskFull::~DiskFull() {
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = m_previousSoft;
    ::setrlimit(RLIMIT_FSIZE, &limit);
    // Restored after the limit, so that no write meets the low limit while the signal can again
    // end the process.
    std::signal(SIGXFSZ, m_previousHandler);
}

TestTable::TestTable(std::uint64_t seed, bool decorations, bool showMoves, bool moneyLabels)
    : m_random(seed) {
    GameSetup setup;
    setup.directory = m_dir.path().string();
    setup.decorations = decorations;
    setup.showMoves = showMoves;
    setup.moneyLabels = moneyLabels;
    // The game is created once its directory and setup are ready. As the last member it is
    // destroyed first, while the clock, random source and platform still exist.
    m_game = std::make_unique<Game>(m_platform, m_clock, m_random, setup);
}

void TestTable::start() {
    m_game->command([this] { m_game->Form_Load(); });
}

bool TestTable::runUntilDealt(std::int64_t limitMs) {
    Game& g = *m_game;
    Scheduler& s = g.scheduler();
    return runUntil([&g, &s] { return s.enabled(g.Timer5) && !s.armed(g.Timer1); }, limitMs);
}

void TestTable::run(std::int64_t ms) {
    runVirtualUntil(m_game->scheduler(), m_clock, m_clock.steadyMs() + ms);
}

bool TestTable::runUntil(const std::function<bool()>& stop, std::int64_t limitMs) {
    return runVirtualWhile(m_game->scheduler(), m_clock, m_clock.steadyMs() + limitMs, stop);
}

bool TestTable::runUntilUserTurn(std::int64_t limitMs) {
    Game& g = *m_game;
    return runUntil(
        [&g] {
            const Control* buttons[] = {&g.Command1, &g.Command2, &g.Command3, &g.Command10};
            for (const Control* c : buttons)
                if (c->enabled && c->visible) return true;
            // These also end the wait, so true does not prove that a button is ready.
            return g.Frame1.visible || g.ended();
        },
        limitMs);
}

}  // namespace trimba::testing
