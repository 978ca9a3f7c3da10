// Four game hours of the greedy bot on the full main scene (boot, voyages
// and cutscenes included), at the simulator's default step and at 60 steps
// a second for comparison. Counter speedup: game seconds per wall second.
//   build/bench/bench/simulate/bench_simulate --benchmark_repetitions=3

#include <benchmark/benchmark.h>

#include <chrono>

#include "simulate/Simulation.h"

namespace {

void BM_Simulate_FourHoursGreedy(benchmark::State& state) {
    galleon::simulate::SimulationOptions options;
    options.hours = 4;
    options.fps = static_cast<int>(state.range(0));
    options.assets = GALLEON_ASSETS_DIR;
    int purchases = 0;
    for (auto _ : state) {
        purchases = galleon::simulate::RunSimulation(options).purchases;
    }
    state.counters["purchases"] = purchases;
    state.counters["speedup"] = benchmark::Counter(options.hours * 3600.0 * static_cast<double>(state.iterations()),
                                                   benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Simulate_FourHoursGreedy)->Arg(4)->Arg(60)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
