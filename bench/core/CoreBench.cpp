// One frame of the core loop under load.

#include <benchmark/benchmark.h>

#include "core/Engine.h"
#include "core/Node.h"
#include "core/Scene.h"
#include "support/BenchFolder.h"

namespace {

// Does next to nothing per update, so the measured time is mostly the engine's own cost of
// reaching 1000 components.
struct Spinner : engine::Component {
    float angle = 0;
    void Update() override { angle += GetEngine().GetTime().deltaTime; }
};

// The engine is given this folder's path, so callers declare the folder first and it outlives the
// engine.
engine::EngineOptions Options(const bench_support::BenchFolder& folder) {
    engine::EngineOptions options;
    options.persistentFolder = folder.Path();
    return options;
}

void BM_Frame_1000Nodes(benchmark::State& state) {
    bench_support::BenchFolder folder;
    engine::Engine engine(Options(folder));
    engine.Scenes().SetBuildList({{"Bench", [](engine::Scene& scene) {
                                       engine::Node& root = scene.CreateRoot("Root");
                                       for (int i = 0; i < 1000; ++i) {
                                           root.AddChild("Node" + std::to_string(i)).AddComponent<Spinner>();
                                       }
                                   }}});
    engine.Scenes().LoadNow(0);
    // One untimed step keeps first-frame work out of the measurement.
    engine.Step();
    for (auto _ : state) {
        engine.Step();
    }
}
BENCHMARK(BM_Frame_1000Nodes);

// 1e9 seconds is over 31 years, so the routine stays suspended for the whole run.
engine::Routine WaitForever() {
    while (true) {
        co_await engine::WaitSeconds{1e9};
    }
}

// Measures what a step costs when 10000 routines are pending and none is due; no scene is loaded.
void BM_Routines_10000Waiting(benchmark::State& state) {
    bench_support::BenchFolder folder;
    engine::Engine engine(Options(folder));
    for (int i = 0; i < 10000; ++i) {
        engine.Routines().Start(WaitForever());
    }
    for (auto _ : state) {
        engine.Step();
    }
}
BENCHMARK(BM_Routines_10000Waiting);

}  // namespace
