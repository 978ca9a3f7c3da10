// One idle frame of the game's main scene: the ship's 21 rooms, the camera
// rig and the interface, the ship swaying, islands drifting past and a boat
// on its round, the crew with their task bars, the glowing chests and the
// money pile (offered within the measured frames), booted through the first
// scenes as the game does.
// BM_GameFrame runs headless in the upgrade view, BM_GameFrame_Overview in
// the overview (its camera following the ship), BM_GameFrame_Sound with the
// game's sound mixed on SDL's dummy driver (the music, the sea, the effects
// the frame starts); BM_GameFrame_Window* draw it in a 540 x 960 window and
// need a display:
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/bench/game/bench_game
// Counters: median_us (headless) or median_ms (window) of one frame,
// frame_allocs, the median heap allocations of one frame once warm, and
// mean_allocs, their mean (a frame that builds a new island allocates; the
// pool keeps that to the first crossings), islands_built over the run.

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "audio/Mixer.h"
#include "backend/sdl/Window.h"
#include "content/Game.h"
#include "core/Engine.h"
#include "core/Node.h"
#include "core/Scene.h"
#include "game/tutorial/TutorialSwitch.h"
#include "game/world/CameraSwitchManager.h"
#include "game/world/IslandMovingManager.h"
#include "game/world/UpgradableView.h"
#include "support/AllocationCounter.h"
#include "support/BenchGame.h"
#include "support/Median.h"

namespace {

constexpr int WarmFrames = 300;
constexpr int GameScene = 2;
constexpr size_t Rooms = 21;

// The game booted through its first scenes and warmed up, headless or in a
// window, in the upgrade view or the overview, with or without sound.
struct RunningGame : bench_support::BenchGame {
    explicit RunningGame(bool windowed, bool overview = false, bool sound = false)
        : BenchGame(GALLEON_ASSETS_DIR, windowed, [&](engine::Engine& engine) {
              // The steady frame of play: the first-session tutorial shows once per player.
              engine.Extension<Game::Tutorial::TutorialSwitch>().SetEnabled(false);
              if (sound) {
                  // A window's device when there is one, as the game opens it.
                  engine.Extension<engine::audio::Mixer>().Open({.driver = windowed ? "" : "dummy"});
              }
          }) {
        if (windowed && Window() == nullptr) {
            return;
        }
        Engine().Scenes().LoadNow(0);
        for (int frame = 0; frame < 600 && !content::StartFinished(Engine()); ++frame) {
            Frame();
        }
        if (overview) {
            if (auto* views = Find<::Game::CameraSwitchManager>()) {
                views->SwitchCamera();
            }
        }
        for (int frame = 0; frame < WarmFrames; ++frame) {
            Frame();
        }
    }
    template <class T>
    T* Find() {
        const engine::Scene* scene = Engine().Scenes().ActiveScene();
        return scene != nullptr ? scene->GetComponentInChildren<T>(true) : nullptr;
    }

    // The main scene has started and holds every room.
    bool Ready() {
        const engine::Scene* scene = Engine().Scenes().ActiveScene();
        if (!content::StartFinished(Engine()) || scene == nullptr || scene->BuildIndex() != GameScene) {
            return false;
        }
        return scene->GetComponentsInChildren<::Game::UpgradableView>(true).size() == Rooms;
    }
};

void RunFrames(benchmark::State& state, RunningGame& game, double unit, const char* timeCounter) {
    if (!game.Ready()) {
        state.SkipWithError("the main scene did not start with all its rooms");
        return;
    }
    std::vector<double> frames;
    std::vector<double> allocations;
    frames.reserve(static_cast<size_t>(state.max_iterations));
    allocations.reserve(static_cast<size_t>(state.max_iterations));
    for (auto _ : state) {
        const uint64_t before = bench_support::AllocationCount();
        const auto start = std::chrono::steady_clock::now();
        game.Frame();
        const auto end = std::chrono::steady_clock::now();
        allocations.push_back(static_cast<double>(bench_support::AllocationCount() - before));
        frames.push_back(std::chrono::duration<double>(end - start).count() * unit);
    }
    double total = 0;
    for (double count : allocations) {
        total += count;
    }
    state.counters["mean_allocs"] = allocations.empty() ? 0 : total / static_cast<double>(allocations.size());
    state.counters[timeCounter] = bench_support::Median(frames);
    state.counters["frame_allocs"] = bench_support::Median(allocations);
    if (const auto* islands = game.Find<::Game::IslandMovingManager>()) {
        state.counters["islands_built"] = static_cast<double>(islands->Built());
    }
}

void BM_GameFrame(benchmark::State& state) {
    RunningGame game(false);
    RunFrames(state, game, 1e6, "median_us");
}
BENCHMARK(BM_GameFrame)->Iterations(3000)->Unit(benchmark::kMicrosecond);

void BM_GameFrame_Overview(benchmark::State& state) {
    RunningGame game(false, true);
    RunFrames(state, game, 1e6, "median_us");
}
BENCHMARK(BM_GameFrame_Overview)->Iterations(3000)->Unit(benchmark::kMicrosecond);

void BM_GameFrame_Sound(benchmark::State& state) {
    RunningGame game(false, false, true);
    if (!game.Engine().Extension<engine::audio::Mixer>().Music()) {
        state.SkipWithError("the music does not play");
        return;
    }
    RunFrames(state, game, 1e6, "median_us");
}
BENCHMARK(BM_GameFrame_Sound)->Iterations(3000)->Unit(benchmark::kMicrosecond);

void RunWindowed(benchmark::State& state, bool overview, bool sound) {
    if (!engine::sdl::DisplayAvailable()) {
        state.SkipWithError("no display: run under xvfb-run");
        return;
    }
    RunningGame game(true, overview, sound);
    if (game.Window() == nullptr) {
        state.SkipWithError("the window did not open");
        return;
    }
    RunFrames(state, game, 1e3, "median_ms");
}

void BM_GameFrame_Window(benchmark::State& state) {
    RunWindowed(state, false, false);
}
BENCHMARK(BM_GameFrame_Window)->Iterations(300)->Unit(benchmark::kMillisecond);

void BM_GameFrame_WindowOverview(benchmark::State& state) {
    RunWindowed(state, true, false);
}
BENCHMARK(BM_GameFrame_WindowOverview)->Iterations(300)->Unit(benchmark::kMillisecond);

void BM_GameFrame_Window_Sound(benchmark::State& state) {
    RunWindowed(state, false, true);
}
BENCHMARK(BM_GameFrame_Window_Sound)->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace
