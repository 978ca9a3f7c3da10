// Frames of the window backend: pump, engine step, drawing and presenting.
// Needs a display; on a machine without one:
//   xvfb-run -a -s "-screen 0 1280x720x24" build/bench/bench/backend/bench_backend
// Each benchmark also reports the median frame (median_ms) of its run, the
// heap allocations of a warmed-up frame (allocations_per_frame) and the share
// of frames that drew the interface's quads rather than putting the kept
// picture back (interface_redrawn).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "TestScene.h"
#include "backend/sdl/Window.h"
#include "core/Engine.h"
#include "core/Node.h"
#include "core/Scene.h"
#include "support/AllocationCounter.h"
#include "support/BenchFolder.h"
#include "support/InterfaceGrid.h"
#include "ui/Text.h"

namespace {

using namespace engine;

struct Bench {
    bench_support::BenchFolder folder;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<sdl::Window> window;

    explicit Bench(const std::function<void(Scene&)>& build, RendererOptions renderer = {}) {
        EngineOptions options;
        options.persistentFolder = folder.Path();
        engine = std::make_unique<Engine>(std::move(options));
        sdl::WindowOptions windowOptions;
        windowOptions.width = backend_test::TestScene::Width;
        windowOptions.height = backend_test::TestScene::Height;
        windowOptions.vsync = false;
        windowOptions.maxFramesPerSecond = 0;
        windowOptions.renderer = std::move(renderer);
        window = sdl::Window::Open(*engine, windowOptions);
        if (window) {
            engine->Scenes().SetBuildList({{"Bench", build}});
            engine->Scenes().LoadNow(0);
            for (int i = 0; i < 30; ++i) {
                window->RunFrame();  // shaders, atlas and pictures settle
            }
        }
    }
};

// beforeFrame runs ahead of each frame, untimed.
void RunFrames(
    benchmark::State& state, Bench& bench, const std::function<void()>& beforeFrame = [] {}) {
    if (!bench.window) {
        state.SkipWithError("no display: run under xvfb-run");
        return;
    }
    constexpr int Counted = 20;
    const uint64_t before = bench_support::AllocationCount();
    for (int i = 0; i < Counted; ++i) {
        beforeFrame();
        bench.window->RunFrame();
    }
    const uint64_t allocations = bench_support::AllocationCount() - before;
    std::vector<double> frames;
    frames.reserve(static_cast<size_t>(state.max_iterations));
    int redrawn = 0;
    for (auto _ : state) {
        state.PauseTiming();
        beforeFrame();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        bench.window->RunFrame();
        frames.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        redrawn += bench.window->GetRenderer().LastFrame().interfaceRedrawn ? 1 : 0;
    }
    std::nth_element(frames.begin(), frames.begin() + static_cast<long>(frames.size() / 2), frames.end());
    state.counters["median_ms"] = frames[frames.size() / 2];
    state.counters["draw_calls"] = bench.window->GetRenderer().LastFrame().drawCalls;
    state.counters["elements"] = bench.window->GetRenderer().LastFrame().interfaceElements;
    state.counters["triangles"] = bench.window->GetRenderer().LastFrame().interfaceTriangles;
    state.counters["allocations_per_frame"] = static_cast<double>(allocations) / Counted;
    state.counters["interface_redrawn"] = static_cast<double>(redrawn) / static_cast<double>(frames.size());
}

void BM_Frame_Empty(benchmark::State& state) {
    Bench bench([](Scene&) {});
    RunFrames(state, bench);
}
BENCHMARK(BM_Frame_Empty)->Iterations(300)->Unit(benchmark::kMillisecond);

void BM_Frame_TestScene(benchmark::State& state) {
    Bench bench(backend_test::TestScene::Build);
    RunFrames(state, bench);
}
BENCHMARK(BM_Frame_TestScene)->Iterations(300)->Unit(benchmark::kMillisecond);

void BM_Frame_TestScene_Straight(benchmark::State& state) {
    Bench bench(backend_test::TestScene::Build, {.keepInterface = false});
    RunFrames(state, bench);
}
BENCHMARK(BM_Frame_TestScene_Straight)->Iterations(300)->Unit(benchmark::kMillisecond);

void BM_Frame_1000Images(benchmark::State& state) {
    Bench bench([](Scene& scene) { bench_support::BuildInterfaceGrid(scene, false); });
    RunFrames(state, bench);
}
BENCHMARK(BM_Frame_1000Images)->Iterations(300)->Unit(benchmark::kMillisecond);

void BM_Frame_1000Texts(benchmark::State& state) {
    Bench bench([](Scene& scene) { bench_support::BuildInterfaceGrid(scene, true); });
    RunFrames(state, bench);
}
BENCHMARK(BM_Frame_1000Texts)->Iterations(300)->Unit(benchmark::kMillisecond);

// The interface drawn straight every frame, as before it was kept: the peer
// of the two above in this binary.
void BM_Frame_1000Images_Straight(benchmark::State& state) {
    Bench bench([](Scene& scene) { bench_support::BuildInterfaceGrid(scene, false); },
                {.keepInterface = false});
    RunFrames(state, bench);
}
BENCHMARK(BM_Frame_1000Images_Straight)->Iterations(300)->Unit(benchmark::kMillisecond);

void BM_Frame_1000Texts_Straight(benchmark::State& state) {
    Bench bench([](Scene& scene) { bench_support::BuildInterfaceGrid(scene, true); },
                {.keepInterface = false});
    RunFrames(state, bench);
}
BENCHMARK(BM_Frame_1000Texts_Straight)->Iterations(300)->Unit(benchmark::kMillisecond);

// Every text changes every frame: each is laid out and built again and the
// whole interface drawn, so this is the kept picture's worst case.
void RunChangingTexts(benchmark::State& state, bool keepInterface) {
    std::vector<Handle<Text>> texts;
    Bench bench(
        [&](Scene& scene) {
            for (const auto& element : bench_support::BuildInterfaceGrid(scene, true).Children()) {
                texts.emplace_back(element->GetComponent<Text>());
            }
        },
        {.keepInterface = keepInterface});
    // Two sets of short labels (no allocation to copy), taken in turn.
    std::vector<std::string> labels[2];
    for (size_t i = 0; i < texts.size(); ++i) {
        labels[0].push_back(std::to_string(i + 1000));
        labels[1].push_back(std::to_string(i + 2000));
    }
    int turn = 0;
    RunFrames(state, bench, [&] {
        const std::vector<std::string>& set = labels[turn];
        turn = 1 - turn;
        for (size_t i = 0; i < texts.size(); ++i) {
            texts[i]->SetText(set[i]);
        }
    });
}

void BM_Frame_1000TextsChanging(benchmark::State& state) {
    RunChangingTexts(state, true);
}
BENCHMARK(BM_Frame_1000TextsChanging)->Iterations(300)->Unit(benchmark::kMillisecond);

void BM_Frame_1000TextsChanging_Straight(benchmark::State& state) {
    RunChangingTexts(state, false);
}
BENCHMARK(BM_Frame_1000TextsChanging_Straight)->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace
