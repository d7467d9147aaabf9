// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of whole simulated games: deals of virtual play per second on one core, and the
// same with several threads.
#include <benchmark/benchmark.h>

#include "sim/simulate.h"

namespace {

void BM_WholeGames(benchmark::State& state) {
    // The files stay in memory, as in `simulate`; every game starts without them.
    trimba::MemoryFiles files;
    std::int64_t deals = 0;
    int game = 0;
    for (auto _ : state) {
        files.clear();
        const trimba::sim::GameResult r = trimba::sim::playGame(
            trimba::sim::gameSeed(1, game), game, trimba::sim::UserPolicy::Caller, files);
        deals += r.deals;
        ++game;
    }
    state.counters["deals_per_second"] =
        benchmark::Counter(static_cast<double>(deals), benchmark::Counter::kIsRate);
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
