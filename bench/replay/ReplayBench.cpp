// Replaying recorded play headless, and what recording costs a frame.
//
//   BM_ReplayVoyage: a recorded voyage of the main scene (the boot, then five
//     minutes of play with the M key, drags and a tapped room, up to the
//     voyage's end), played back with every checkpoint compared, as
//     --replay --check does. Counter hour_s: the seconds one hour of such
//     play takes to replay (the target is at most 2).
//   BM_RecordingCost/N: the main scene idle in two games side by side, one
//     recorded with a checkpoint every N frames. Counters plain_us and
//     recording_us: the median frame of each (in the thread's processor
//     time, checkpoint frames included); ratio: the second over the first
//     (the target is at most 1.02).
//   BM_WindowFrame and BM_WindowFrame_Recording: the same in a 540 x 960
//     window, drawn, without and with a recorder; counter median_ms (needs a
//     display: xvfb-run -a -s "-screen 0 1280x1024x24" bench_replay).
//   BM_Checkpoint: one checkpoint alone whose state changed (read, flattened,
//     compared with the last, written as a line), in microseconds.

#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

#include "GameStateDescription.h"
#include "UpgradableTap.h"
#include "backend/HeadlessBackend.h"
#include "backend/sdl/Window.h"
#include "content/Game.h"
#include "core/Engine.h"
#include "rawinput/Input.h"
#include "replay/Player.h"
#include "replay/Recorder.h"
#include "replay/RecordingFormat.h"
#include "sdk_standins/BindSdkStandIns.h"
#include "support/BenchFolder.h"
#include "support/Median.h"

namespace {

constexpr int GameScene = 2;
constexpr double HourFrames = 3600.0 * 60;

// The game installed headless on an engine whose data goes to a folder of its own.
struct Game {
    std::unique_ptr<engine::Engine> engine;

    explicit Game(const std::filesystem::path& data) {
        std::filesystem::current_path(GALLEON_ASSETS_DIR);  // authored paths are relative to it
        engine::EngineOptions options;
        options.productName = "Galleon";
        options.persistentFolder = data;
        options.resourceRoot = std::filesystem::path(GALLEON_ASSETS_DIR) / "Resources";
        engine = std::make_unique<engine::Engine>(std::move(options));
        engine::BindSdkStandIns(*engine);
        content::InstallGame(*engine);
    }
    void Boot() {
        engine->Scenes().LoadNow(0);
        for (int frame = 0; frame < 600 && !content::StartFinished(*engine); ++frame) {
            engine->Step();
        }
    }
    bool InMainScene() const { return engine->Scenes().ActiveSceneIndex() == GameScene; }
};

std::unique_ptr<engine::replay::Recorder> StartRecorder(Game& game, const std::filesystem::path& file,
                                                        int checkpointEvery = 60) {
    engine::replay::RecordingHeader header;
    header.product = "Galleon";
    header.digestEvery = checkpointEvery;
    std::string error;
    auto recorder =
        engine::replay::Recorder::Start(*game.engine, file, header, galleon::DescribeCheckpointState, error);
    if (!recorder) {
        throw std::runtime_error(error);
    }
    return recorder;
}

// Records the voyage once per process.
const engine::replay::Recording& Voyage() {
    static const engine::replay::Recording recording = [] {
        bench_support::BenchFolder folder;
        const std::filesystem::path file = folder.Path() / "voyage.rec";
        {
            Game game(folder.Path() / "recorded");
            auto recorder = StartRecorder(game, file);
            game.Boot();
            engine::Engine& engine = *game.engine;
            auto& input = engine.Extension<engine::Input>();
            galleon::TapUpgradable(engine, {{"upgradable", {{"module", 1}, {"type", 1}}}});
            for (int second = 0; game.InMainScene() && second < 400; ++second) {
                if (second % 20 == 0) {
                    input.PressKey(engine::Key::M);
                    engine.Step();
                    input.ReleaseKey(engine::Key::M);
                }
                if (second % 30 == 10) {  // a drag of the camera
                    input.TouchDown(0, {500, 900});
                    for (int step = 1; step <= 20; ++step) {
                        engine.Step();
                        input.TouchMove(0, {500.0f + 10.0f * step, 900.0f + 5.0f * step});
                    }
                    input.TouchUp(0);
                }
                engine.StepSeconds(1);
            }
            engine.Quit();
        }  // the recorder writes the end
        auto read = engine::replay::ReadRecordingFile(file.string());
        if (!read.recording) {
            throw std::runtime_error(read.error);
        }
        return std::move(*read.recording);
    }();
    return recording;
}

double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void BM_ReplayVoyage(benchmark::State& state) {
    const engine::replay::Recording& recording = Voyage();
    std::vector<double> seconds;
    int64_t frames = 0;
    bench_support::BenchFolder folder;
    int run = 0;
    for (auto _ : state) {
        Game game(folder.Path() / std::to_string(run++));  // made and installed before the clock starts
        engine::replay::Player player(*game.engine, recording, galleon::DescribeCheckpointState);
        engine::HeadlessBackend backend(*game.engine);
        const auto start = std::chrono::steady_clock::now();
        game.engine->Scenes().LoadNow(recording.header.scene);
        const engine::replay::PlayResult result = player.Play(backend);
        seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (!result.finished || result.mismatch) {
            state.SkipWithError("the voyage did not replay to its end with every checkpoint matching");
            return;
        }
        frames = result.frames;
        state.SetIterationTime(seconds.back());
    }
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["hour_s"] = bench_support::Median(seconds) * HourFrames / static_cast<double>(frames);
}
BENCHMARK(BM_ReplayVoyage)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

// Two games side by side, one recorded: batches of their frames in turn
// (which goes first alternates), each timed in the thread's own processor
// time, so the machine's other work is not counted.
void BM_RecordingCost(benchmark::State& state) {
    bench_support::BenchFolder folder;
    Game plain(folder.Path() / "plain");
    Game recorded(folder.Path() / "recorded");
    auto recorder = state.range(0) > 0 ? StartRecorder(recorded, folder.Path() / "frames.rec",
                                                       static_cast<int>(state.range(0)))
                                       : nullptr;
    for (Game* game : {&plain, &recorded}) {
        game->Boot();
        game->engine->StepFrames(300);
        if (!game->InMainScene()) {
            state.SkipWithError("the main scene did not start");
            return;
        }
    }
    constexpr int Batch = 600;
    std::vector<double> plainFrames;
    std::vector<double> recordedFrames;
    bool plainFirst = true;
    for (auto _ : state) {
        for (Game* game : plainFirst ? std::array{&plain, &recorded} : std::array{&recorded, &plain}) {
            const double start = ThreadSeconds();
            game->engine->StepFrames(Batch);
            (game == &plain ? plainFrames : recordedFrames)
                .push_back((ThreadSeconds() - start) * 1e6 / Batch);
        }
        plainFirst = !plainFirst;
    }
    state.counters["plain_us"] = bench_support::Median(plainFrames);
    state.counters["recording_us"] = bench_support::Median(recordedFrames);
    state.counters["ratio"] = bench_support::Median(recordedFrames) / bench_support::Median(plainFrames);
}
BENCHMARK(BM_RecordingCost)->Arg(60)->Arg(600)->Iterations(300)->Unit(benchmark::kMillisecond);

// A frame as a player sees it: the main scene drawn in a 540 x 960 window,
// without and with a recorder (needs a display: run under xvfb-run).
void WindowFrames(benchmark::State& state, bool recording) {
    if (!engine::sdl::DisplayAvailable()) {
        state.SkipWithError("no display: run under xvfb-run");
        return;
    }
    bench_support::BenchFolder folder;
    Game game(folder.Path() / "data");
    engine::sdl::WindowOptions options;
    options.vsync = false;
    options.maxFramesPerSecond = 0;
    auto window = engine::sdl::Window::Open(*game.engine, options);
    if (!window) {
        state.SkipWithError("the window did not open");
        return;
    }
    auto recorder = recording ? StartRecorder(game, folder.Path() / "window.rec") : nullptr;
    game.Boot();
    game.engine->StepFrames(300);
    std::vector<double> frames;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        window->RunFrame();
        frames.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() *
                         1e3);
    }
    state.counters["median_ms"] = bench_support::Median(frames);
}
void BM_WindowFrame(benchmark::State& state) {
    WindowFrames(state, false);
}
BENCHMARK(BM_WindowFrame)->Iterations(300)->Unit(benchmark::kMillisecond);
void BM_WindowFrame_Recording(benchmark::State& state) {
    WindowFrames(state, true);
}
BENCHMARK(BM_WindowFrame_Recording)->Iterations(300)->Unit(benchmark::kMillisecond);

void BM_Checkpoint(benchmark::State& state) {
    bench_support::BenchFolder folder;
    Game game(folder.Path());
    game.Boot();
    engine::replay::FlatState last =
        engine::replay::TakeState(*game.engine, galleon::DescribeCheckpointState);
    std::string line;
    for (auto _ : state) {
        engine::replay::FlatState now =
            engine::replay::TakeState(*game.engine, galleon::DescribeCheckpointState);
        line = engine::replay::CheckpointLine({1, engine::replay::Changes(last, now)});
        last = std::move(now);
        benchmark::DoNotOptimize(line);
    }
}
BENCHMARK(BM_Checkpoint)->Unit(benchmark::kMicrosecond);

}  // namespace
