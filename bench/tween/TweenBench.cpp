// Stepping 10,000 float tweens with the out-quad ease by one 60 Hz frame,
// each writing its value to a float of its own: ours (a whole engine frame)
// against tweeny.

#include <benchmark/benchmark.h>

#include <tweeny/tweeny.h>

#include <vector>

#include "core/Engine.h"
#include "support/BenchFolder.h"
#include "tween/TweenManager.h"
#include "tween/Tweens.h"

namespace {

constexpr int TweenCount = 10000;
// tweeny keeps durations in 16-bit milliseconds; both sides run 60 s tweens
// and start them again before they end, so every frame steps all of them.
constexpr int DurationMs = 60000;
constexpr int FramesBeforeRestart = 3000;  // 50 s at 60 Hz

void BM_Tween_10000Floats_Galleon(benchmark::State& state) {
    bench_support::BenchFolder folder;
    engine::EngineOptions options;
    options.persistentFolder = folder.Path();
    engine::Engine engine(std::move(options));
    std::vector<float> values(TweenCount, 0.0f);
    auto start = [&] {
        engine::tween::Manager(engine).KillAll();
        engine.Step();  // drops the killed ones
        for (int i = 0; i < TweenCount; ++i) {
            engine::tween::Value(engine, 0.0f, static_cast<float>(i), DurationMs / 1000.0f,
                                 [value = &values[i]](float v) { *value = v; })
                .SetEase(engine::tween::Ease::OutQuad);
        }
    };
    start();
    int frames = 0;
    for (auto _ : state) {
        if (++frames == FramesBeforeRestart) {
            state.PauseTiming();
            start();
            frames = 1;
            state.ResumeTiming();
        }
        engine.Step();
        benchmark::DoNotOptimize(values.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * TweenCount);
}

void BM_Tween_10000Floats_Tweeny(benchmark::State& state) {
    std::vector<float> values(TweenCount, 0.0f);
    std::vector<tweeny::tween<float>> tweens;
    tweens.reserve(TweenCount);
    for (int i = 0; i < TweenCount; ++i) {
        tweens.push_back(tweeny::from(0.0f)
                             .to(static_cast<float>(i))
                             .during(DurationMs)
                             .via(tweeny::easing::quadraticOut));
    }
    int frames = 0;
    for (auto _ : state) {
        if (++frames == FramesBeforeRestart) {
            state.PauseTiming();
            for (auto& t : tweens) {
                t.seek(0);
            }
            frames = 1;
            state.ResumeTiming();
        }
        for (int i = 0; i < TweenCount; ++i) {
            values[static_cast<size_t>(i)] = tweens[static_cast<size_t>(i)].step(16);
        }
        benchmark::DoNotOptimize(values.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * TweenCount);
}

}  // namespace

BENCHMARK(BM_Tween_10000Floats_Galleon)->Name("BM_Tween_10000Floats/galleon");
BENCHMARK(BM_Tween_10000Floats_Tweeny)->Name("BM_Tween_10000Floats/tweeny");
