// Frames of the 1,000-element interface without a window: the engine step and
// the interface drawer's walk into a sink that only counts, so the figures are
// the interface's own work (no GPU, no driver). Each benchmark also reports
// the heap allocations of a warmed-up frame (allocations_per_frame).

#include <benchmark/benchmark.h>

#include <memory>
#include <span>
#include <utility>

#include "core/Engine.h"
#include "core/Scene.h"
#include "render/Font.h"
#include "render/InterfaceDrawer.h"
#include "render/PictureCache.h"
#include "support/AllocationCounter.h"
#include "support/BenchFolder.h"
#include "support/InterfaceGrid.h"

namespace {

using namespace engine;

class CountingSink final : public TriangleSink {
  public:
    void Triangles(const Texture*, std::span<const Vertex2D> vertices) override {
        _vertices += vertices.size();
    }
    const Texture* GlyphAtlas(Font&) override { return nullptr; }
    size_t TakeVertices() { return std::exchange(_vertices, 0); }

  private:
    size_t _vertices = 0;
};

void RunWalk(benchmark::State& state, bool texts) {
    bench_support::BenchFolder folder;
    EngineOptions options;
    options.persistentFolder = folder.Path();
    Engine engine(std::move(options));
    engine.Scenes().SetBuildList(
        {{"Bench", [texts](Scene& scene) { bench_support::BuildInterfaceGrid(scene, texts); }}});
    engine.Scenes().LoadNow(0);
    std::unique_ptr<Font> font = Font::Load(DefaultFontFile);
    if (!font) {
        state.SkipWithError("no font file");
        return;
    }
    PictureCache pictures(engine.GetResources());
    InterfaceDrawer drawer(engine, pictures, font.get());
    CountingSink sink;
    FrameStats stats;
    auto frame = [&] {
        engine.Step();
        stats = {};
        drawer.Draw(sink, stats);
    };
    for (int i = 0; i < 10; ++i) {
        frame();  // layouts, glyphs and vertices are built
    }
    constexpr int Counted = 20;
    const uint64_t before = bench_support::AllocationCount();
    for (int i = 0; i < Counted; ++i) {
        frame();
    }
    const uint64_t allocations = bench_support::AllocationCount() - before;
    sink.TakeVertices();
    for (auto _ : state) {
        frame();
    }
    state.counters["allocations_per_frame"] = static_cast<double>(allocations) / Counted;
    state.counters["elements"] = stats.interfaceElements;
    state.counters["vertices"] =
        static_cast<double>(sink.TakeVertices()) / static_cast<double>(state.iterations());
    state.counters["rebuilt"] = drawer.RebuiltLastFrame();
}

void BM_Frame_1000Images(benchmark::State& state) {
    RunWalk(state, false);
}
BENCHMARK(BM_Frame_1000Images)->Unit(benchmark::kMicrosecond);

void BM_Frame_1000Texts(benchmark::State& state) {
    RunWalk(state, true);
}
BENCHMARK(BM_Frame_1000Texts)->Unit(benchmark::kMicrosecond);

}  // namespace
