// One drawn frame of each scenario cutscene (build indices 4 to 10) in a
// 540 x 960 window, measured while the cutscene plays its busiest part: the
// scene is loaded, then run past its first pose into the action. Beside them
// the main scene's idle frame booted the same way, as the peer to compare.
// Needs a display:
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/bench/scenario/bench_scenario
// Counters: median_ms of one whole frame (update, drawing, presenting),
// draw_calls of the last one, and timeline_s, where the cutscene's timeline
// stood when the measuring ended.

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "backend/sdl/Window.h"
#include "content/Game.h"
#include "core/Engine.h"
#include "core/Node.h"
#include "core/Scene.h"
#include "game/scenario/TimeLineRepeaterView.h"
#include "support/BenchGame.h"
#include "support/Median.h"

namespace {

constexpr int MainScene = 2;

// The game in a window, and the cutscene's timeline repeater when one plays.
struct Window {
    bench_support::BenchGame game{GALLEON_ASSETS_DIR, true};

    const Game::TimeLineRepeaterView* Repeater() {
        return game.Engine().Scenes().ActiveScene()->GetComponentInChildren<Game::TimeLineRepeaterView>();
    }
};

void Measure(benchmark::State& state, Window& w, int scene) {
    std::vector<double> frames;
    frames.reserve(static_cast<size_t>(state.max_iterations));
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        w.game.Frame();
        frames.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    if (w.game.Engine().Scenes().ActiveSceneIndex() != scene) {
        state.SkipWithError("the scene changed while it was measured");
        return;
    }
    state.counters["median_ms"] = bench_support::Median(frames);
    state.counters["draw_calls"] = w.game.Window()->GetRenderer().LastFrame().drawCalls;
    const Game::TimeLineRepeaterView* repeater = w.Repeater();
    state.counters["timeline_s"] =
        repeater != nullptr && repeater->Timeline() != nullptr ? repeater->Timeline()->Time() : 0.0;
}

// Arg: the build index. 90 frames into its play (first pose 1 s, then 1.5 s
// of action), then 360 frames measured: 6 s of the cutscene.
void BM_ScenarioFrame(benchmark::State& state) {
    if (!engine::sdl::DisplayAvailable()) {
        state.SkipWithError("no display: run under xvfb-run");
        return;
    }
    const int scene = static_cast<int>(state.range(0));
    Window w;
    if (w.game.Window() == nullptr) {
        state.SkipWithError("the window did not open");
        return;
    }
    w.game.Engine().Scenes().LoadNow(scene);
    for (int frame = 0; frame < 150; ++frame) {
        w.game.Frame();
    }
    Measure(state, w, scene);
}
BENCHMARK(BM_ScenarioFrame)->DenseRange(4, 10)->Iterations(360)->Unit(benchmark::kMillisecond);

// The peer: the main scene after the full boot, idle.
void BM_MainSceneFrame(benchmark::State& state) {
    if (!engine::sdl::DisplayAvailable()) {
        state.SkipWithError("no display: run under xvfb-run");
        return;
    }
    Window w;
    if (w.game.Window() == nullptr) {
        state.SkipWithError("the window did not open");
        return;
    }
    w.game.Engine().Scenes().LoadNow(0);
    for (int frame = 0; frame < 600 && !content::StartFinished(w.game.Engine()); ++frame) {
        w.game.Frame();
    }
    for (int frame = 0; frame < 150; ++frame) {
        w.game.Frame();
    }
    Measure(state, w, MainScene);
}
BENCHMARK(BM_MainSceneFrame)->Iterations(360)->Unit(benchmark::kMillisecond);

}  // namespace
