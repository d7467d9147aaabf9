// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of whole simulated games: deals of virtual play per second on one core, and the
// same with several threads.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "sim/simulate.h"

namespace {

void BM_WholeGames(benchmark::State& state) {
    // In memory where the system offers it, as `simulate` does: the game syncs every file
    // it writes.
    std::error_code shm;
    const auto dir =
        (std::filesystem::is_directory("/dev/shm", shm) ? std::filesystem::path("/dev/shm")
                                                        : std::filesystem::temp_directory_path()) /
        "trimba-bench";
    std::filesystem::create_directories(dir);
    std::int64_t deals = 0;
    int game = 0;
    for (auto _ : state) {
        const trimba::sim::GameResult r = trimba::sim::playGame(
            trimba::sim::gameSeed(1, game), game, trimba::sim::UserPolicy::Caller, dir.string());
        deals += r.deals;
        ++game;
    }
    state.counters["deals_per_second"] =
        benchmark::Counter(static_cast<double>(deals), benchmark::Counter::kIsRate);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}
BENCHMARK(BM_WholeGames)->Unit(benchmark::kMillisecond);

void BM_SimulateJobs(benchmark::State& state) {
    trimba::sim::SimulateOptions options;
    options.games = 64;
    options.user = trimba::sim::UserPolicy::Strategy;
    options.jobs = static_cast<int>(state.range(0));
    std::int64_t deals = 0;
    for (auto _ : state) {
        deals += trimba::sim::simulate(options).deals;
        ++options.seed;
    }
    state.counters["deals_per_second"] =
        benchmark::Counter(static_cast<double>(deals), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SimulateJobs)->Arg(1)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
