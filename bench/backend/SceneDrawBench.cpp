// The 3D half of a window frame: the world of the backend's show scene
// (water, a cube, spray) and a harbour of many nodes of which few are drawn.
// Needs a display; on a machine without one:
//   xvfb-run -a -s "-screen 0 1280x720x24" build/bench/bench/backend/bench_scene_draw
// Counters, medians over the run: median_ms of the whole frame and draw_ms of
// its drawing and presenting alone; frame_allocs, the heap allocations of one
// frame once warm, and draw_allocs, those of its drawing (counted by this
// counting allocator).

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
#include "core/Resources.h"
#include "core/Scene.h"
#include "render/Bitmap.h"
#include "scene3d/Camera.h"
#include "scene3d/Material.h"
#include "scene3d/MaterialKinds.h"
#include "scene3d/Mesh.h"
#include "scene3d/Renderer.h"
#include "scene3d/Transform.h"
#include "support/AllocationCounter.h"
#include "support/BenchFolder.h"
#include "support/Median.h"

namespace {

using namespace engine;

// An engine and window set up for measuring, with handlers that record the latest frame's drawing
// in the fields. Members are destroyed in reverse order: the connections first, then the window,
// the engine it was opened on, and last the folder. The handlers capture this, so a Bench must
// stay at the address where it was built.
struct Bench {
    bench_support::BenchFolder folder;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<sdl::Window> window;
    long drawStart = 0;
    long drawAllocations = 0;
    std::chrono::steady_clock::time_point drawStartTime;
    double drawMilliseconds = 0;
    Connection beforeDraw;
    Connection afterDraw;

    // The order matters: prepare runs once the engine exists but before the window opens and the
    // scene loads, so files it writes are in place when build asks for them.
    explicit Bench(const std::function<void(Scene&)>& build,
                   const std::function<void(Bench&)>& prepare = {}) {
        EngineOptions options;
        options.persistentFolder = folder.Path();
        // Points resources into the temporary folder, which is where WriteFlags puts its pictures.
        options.resourceRoot = folder.Path() / "Resources";
        engine = std::make_unique<Engine>(std::move(options));
        if (prepare) {
            prepare(*this);
        }
        // Connected around the window's own drawing, which it connects when it opens.
        beforeDraw = engine->OnPhase(FramePhase::Draw, [this] {
            // The total is kept as a starting mark; the handler connected after the window opens
            // subtracts it.
            drawStart = static_cast<long>(bench_support::AllocationCount());
            drawStartTime = std::chrono::steady_clock::now();
        });
        sdl::WindowOptions windowOptions;
        windowOptions.width = backend_test::TestScene::Width;
        windowOptions.height = backend_test::TestScene::Height;
        // With vsync off and no frame cap, the times show work done rather than waiting for the
        // display.
        windowOptions.vsync = false;
        windowOptions.maxFramesPerSecond = 0;
        window = sdl::Window::Open(*engine, windowOptions);
        // Relies on Draw handlers running in the order they were connected: the mark is taken, the
        // window draws, then this reads the difference. Connecting it before Window::Open would
        // leave the window's drawing out of the figures.
        afterDraw = engine->OnPhase(FramePhase::Draw, [this] {
            drawAllocations = static_cast<long>(bench_support::AllocationCount()) - drawStart;
            drawMilliseconds =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - drawStartTime)
                    .count();
        });
        // Without a window no scene is loaded; RunFrames checks for this and skips the benchmark.
        if (window) {
            engine->Scenes().SetBuildList({{"Bench", build}});
            engine->Scenes().LoadNow(0);
            for (int i = 0; i < 120; ++i) {
                window->RunFrame();  // shaders, meshes, pictures and particle pools settle
            }
        }
    }
};

// Times whole frames itself and collects the drawing figures that the Draw handlers left in bench,
// then reports medians, so a few slow frames barely move the result.
void RunFrames(benchmark::State& state, Bench& bench) {
    if (!bench.window) {
        state.SkipWithError("no display: run under xvfb-run");
        return;
    }
    std::vector<double> frames;
    std::vector<double> frameAllocations;
    std::vector<double> drawAllocations;
    std::vector<double> drawTimes;
    // Reserved for the full run so that the push_backs in the loop never have to grow a vector.
    frames.reserve(static_cast<size_t>(state.max_iterations));
    frameAllocations.reserve(static_cast<size_t>(state.max_iterations));
    drawAllocations.reserve(static_cast<size_t>(state.max_iterations));
    drawTimes.reserve(static_cast<size_t>(state.max_iterations));
    for (auto _ : state) {
        // The allocation count is read outside the two clock readings, so reading it adds nothing
        // to the frame time.
        const long before = static_cast<long>(bench_support::AllocationCount());
        const auto start = std::chrono::steady_clock::now();
        bench.window->RunFrame();
        const auto end = std::chrono::steady_clock::now();
        frameAllocations.push_back(
            static_cast<double>(static_cast<long>(bench_support::AllocationCount()) - before));
        // Written by the second Draw handler during the RunFrame above, so it belongs to this same
        // frame.
        drawAllocations.push_back(static_cast<double>(bench.drawAllocations));
        drawTimes.push_back(bench.drawMilliseconds);
        frames.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    state.counters["median_ms"] = bench_support::Median(frames);
    state.counters["frame_allocs"] = bench_support::Median(frameAllocations);
    state.counters["draw_allocs"] = bench_support::Median(drawAllocations);
    state.counters["draw_ms"] = bench_support::Median(drawTimes);
    // Taken from the last frame only, unlike the medians above.
    state.counters["draw_calls"] = bench.window->GetRenderer().LastFrame().drawCalls;
}

void BM_SceneDraw_ShowWorld(benchmark::State& state) {
    Bench bench(backend_test::TestScene::BuildWorld);
    RunFrames(state, bench);
}
BENCHMARK(BM_SceneDraw_ShowWorld)->Iterations(300)->Unit(benchmark::kMillisecond);

// 40 rows of 250 nodes, each row carrying 2 small cubes of a material of
// their own and 2 sprites of 2 pictures: 10,040 nodes, 160 of them drawn.
void BuildHarbour(Scene& scene) {
    scene.GetEngine().Extension<MaterialKinds>().Install(backend_test::TestScene::Kinds());
    Node& eye = scene.CreateRoot("Camera");
    eye.AddComponent<Transform>(Vec3(0, 30, -40), Euler(35, 0, 0));
    eye.AddComponent<Camera>().SetMain(true);
    for (int row = 0; row < 40; ++row) {
        Node& pier = scene.CreateRoot("Pier" + std::to_string(row));
        // Rows stand 2 units apart, from x = -40 for row 0 to x = 38 for row 39.
        pier.AddComponent<Transform>(Vec3(-40 + 2.0f * static_cast<float>(row), 0, 0));
        for (int i = 0; i < 250; ++i) {
            Node& item = pier.AddChild("Item" + std::to_string(i));
            // Items run along z from -30 to 29.76, 0.24 apart, relative to their pier.
            item.AddComponent<Transform>(Vec3(0, 0, -30 + 0.24f * static_cast<float>(i)), QuatIdentity,
                                         Vec3(0.4f));
            // True for items 0 and 125, while the sprite branch takes 60 and 185. That makes 4
            // drawn items a row, 160 over 40 rows; the other items carry only a Transform.
            if (i % 125 == 0) {
                // Made anew for each cube, so the 80 cubes share no material. Row 20, item 125
                // gets the colour (0.5, 0.5, 0.5).
                auto paint = Material::Make("Paint");
                paint->SetColor("_Color",
                                {static_cast<float>(row) / 40.0f, 0.5f, static_cast<float>(i) / 250.0f, 1});
                item.AddComponent<MeshRenderer>(MeshKind::Cube, paint);
            } else if (i % 125 == 60) {
                // The picture alternates by row, giving 40 sprites of each flag. The names must
                // match the files that WriteFlags writes.
                item.AddComponent<SpriteRenderer>(row % 2 == 0 ? "Sprites/HarbourFlagRed"
                                                               : "Sprites/HarbourFlagBlue");
            }
        }
    }
}

// Writes the two flag pictures under the resource root set in Bench. It is passed as prepare
// because the files must exist before BuildHarbour's scene loads.
void WriteFlags(Bench& bench) {
    const auto folder = bench.folder.Path() / "Resources" / "Sprites";
    std::filesystem::create_directories(folder);
    for (const auto& [name, red] : {std::pair{"HarbourFlagRed", true}, {"HarbourFlagBlue", false}}) {
        Bitmap flag(16, 10);
        // Steps one pixel of four bytes at a time: red at 0, blue at 2, and alpha at 3 set to
        // opaque.
        for (size_t i = 0; i < flag.rgba.size(); i += 4) {
            flag.rgba[i] = red ? 230 : 30;
            flag.rgba[i + 2] = red ? 30 : 230;
            flag.rgba[i + 3] = 255;
        }
        WritePng(folder / (std::string(name) + ".png"), flag);
    }
}

void BM_SceneDraw_Harbour(benchmark::State& state) {
    Bench bench(BuildHarbour, WriteFlags);
    RunFrames(state, bench);
}
BENCHMARK(BM_SceneDraw_Harbour)->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace
