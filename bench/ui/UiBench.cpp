// Hit testing the pointer against an interface of 200 elements.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/Engine.h"
#include "core/Node.h"
#include "core/Scene.h"
#include "support/BenchFolder.h"
#include "ui/Canvas.h"
#include "ui/CanvasScaler.h"
#include "ui/EventSystem.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

namespace {

using namespace engine;

Node& AddElement(Node& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size) {
    Node& node = parent.AddChild(name);
    RectTransform& rect = RequireRect(node);
    rect.SetAnchors(anchor, anchor);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return node;
}

// A phone screen of 20 panels in a 4 x 5 grid; each panel is an image with
// four buttons (an image with a label) and a progress bar: 10 elements a
// panel, 200 in all, half of them raycast targets.
void BuildInterface(Scene& scene) {
    Node& root = scene.CreateRoot("Canvas");
    root.AddComponent<Canvas>();
    root.AddComponent<CanvasHitTester>();
    root.AddComponent<CanvasScaler>().SetReferenceResolution({1080, 1920});
    for (int p = 0; p < 20; ++p) {
        const float x = 135.0f + 270.0f * static_cast<float>(p % 4);
        const float y = 192.0f + 384.0f * static_cast<float>(p / 4);
        Node& panel = AddElement(root, "Panel" + std::to_string(p), {0, 0}, {x, y}, {260, 370});
        panel.AddComponent<Image>();
        Node& bar = AddElement(panel, "Bar", {0.5f, 1}, {0, -60}, {240, 20});
        auto& fill = bar.AddComponent<Image>();
        fill.SetType(ImageType::Filled);
        fill.SetRaycastTarget(false);
        for (int b = 0; b < 4; ++b) {
            Node& button = AddElement(panel, "Button" + std::to_string(b), {0.5f, 0},
                                      {0, 40.0f + 70.0f * static_cast<float>(b)}, {220, 60});
            button.AddComponent<Image>();
            AddElement(button, "Label", {0.5f, 0.5f}, {0, 0}, {200, 40})
                .AddComponent<Text>()
                .SetRaycastTarget(false);
        }
    }
}

void BM_PointerHitTest_200Elements(benchmark::State& state) {
    bench_support::BenchFolder folder;
    EngineOptions options;
    options.persistentFolder = folder.Path();
    Engine engine(std::move(options));
    engine.Scenes().SetBuildList({{"Bench", BuildInterface}});
    engine.Scenes().LoadNow(0);
    engine.Step();
    EventSystem& events = engine.Extension<EventSystem>();

    // A point on the second button of a middle panel: the button and its panel
    // are hit, its label (no raycast target) is not.
    const Vec2 point{135.0f + 270.0f, 192.0f + 384.0f * 2 - 185.0f + 40.0f + 70.0f};
    std::vector<Handle<Node>> hits;
    events.ElementsUnder(point, hits);
    if (hits.size() != 2) {
        state.SkipWithError("the bench interface is not as described");
        return;
    }
    for (auto _ : state) {
        events.ElementsUnder(point, hits);
        benchmark::DoNotOptimize(hits.data());
    }
}
BENCHMARK(BM_PointerHitTest_200Elements);

}  // namespace
