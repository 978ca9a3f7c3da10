/*
 * Checks which elements lie under a point and in which order, topmost first. Within one layer the
 * hierarchy decides, and groups, active state and raycast flags remove elements; between layers
 * the canvas kind, sort order and enable order decide. The tests build overlapping images, change
 * one property at a time and read the list again, usually without a step, so the lookup must work
 * from current state. Two helpers serve this: one turns the hits into names, the other adds a root
 * canvas as a further layer.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "scene3d/Camera.h"
#include "ui/CanvasGroup.h"
#include "ui/CanvasRegistry.h"
#include "ui/Text.h"

namespace ui_test {
namespace {

struct HitTestTest : UiFixture {
    std::vector<std::string> NamesUnder(Vec2 point) {
        std::vector<std::string> names;
        for (const Handle<Node>& node : Events().ElementsUnder(point)) {
            // The results are handles that may have lost their node, so an empty one gets a
            // placeholder name and is not dereferenced.
            names.push_back(node ? node->Name() : "<gone>");
        }
        return names;
    }
    // The layer gets its own hit tester because elements are found only through the tester of
    // their layer. The order of calls matters too: among equal sort orders the layer enabled later
    // is on top.
    Node& AddLayer(const std::string& name, int sortOrder, RenderMode mode = RenderMode::ScreenSpaceOverlay) {
        Node& node = scene->CreateRoot(name);
        auto& layer = node.AddComponent<Canvas>();
        layer.SetSortOrder(sortOrder);
        layer.SetRenderMode(mode);
        node.AddComponent<CanvasHitTester>();
        return node;
    }
};

TEST_F(HitTestTest, LaterInTheHierarchyIsOnTop_AndOnlyRaycastTargetsAreHit) {
    Node& panel = AddImage(*canvasNode, "Panel", {0, 0, 500, 500});
    AddImage(panel, "Inner", {100, 100, 100, 100});
    AddImage(*canvasNode, "Overlap", {150, 150, 100, 100});
    Node& label = AddRect(*canvasNode, "Label", {0, 0, 1000, 1000});
    label.AddComponent<Text>().SetRaycastTarget(false);
    AddRect(*canvasNode, "NoGraphic", {0, 0, 1000, 1000});

    // The point lies in all three images. Overlap comes after Panel in the hierarchy and so covers
    // Panel's child as well, and a child lies above its parent.
    EXPECT_EQ(NamesUnder({160, 160}), (std::vector<std::string>{"Overlap", "Inner", "Panel"}));
    EXPECT_EQ(NamesUnder({110, 110}), (std::vector<std::string>{"Inner", "Panel"}));
    EXPECT_EQ(NamesUnder({600, 600}), std::vector<std::string>{});
    EXPECT_EQ(Events().TopmostElementAt({160, 160}), canvasNode->Find("Overlap"));
    // The rectangle is half-open: its far edges are outside.
    EXPECT_EQ(NamesUnder({500, 10}), std::vector<std::string>{});
    EXPECT_EQ(NamesUnder({0, 0}), (std::vector<std::string>{"Panel"}));
}

TEST_F(HitTestTest, InactiveDisabledAndShrunkElementsAreNotHit) {
    Node& hidden = AddImage(*canvasNode, "Hidden", {0, 0, 100, 100});
    Node& disabled = AddImage(*canvasNode, "Disabled", {0, 0, 100, 100});
    Node& shrunk = AddImage(*canvasNode, "Shrunk", {0, 0, 100, 100});
    AddImage(hidden, "UnderHidden", {0, 0, 100, 100});
    hidden.SetActive(false);
    disabled.GetComponent<Image>()->SetEnabled(false);
    // A zero scale leaves the rectangle without area, so no point can be inside it.
    shrunk.GetComponent<RectTransform>()->SetLocalScale({0, 0, 0});
    EXPECT_EQ(NamesUnder({50, 50}), std::vector<std::string>{});

    // The child was never deactivated itself, so activating the parent brings both back.
    hidden.SetActive(true);
    EXPECT_EQ(NamesUnder({50, 50}), (std::vector<std::string>{"UnderHidden", "Hidden"}));
}

TEST_F(HitTestTest, CanvasGroupThatDoesNotBlockRaycasts_LetsThePointerThroughItsSubtree) {
    AddImage(*canvasNode, "Back", {0, 0, 100, 100});
    Node& window = AddImage(*canvasNode, "Window", {0, 0, 100, 100});
    AddImage(window, "Content", {0, 0, 100, 100});
    Node& opaque = AddImage(window, "Opaque", {0, 0, 100, 100});
    auto& group = window.AddComponent<CanvasGroup>();
    auto& inner = opaque.AddComponent<CanvasGroup>();

    // The switch covers Window and everything below it. Opaque's own group blocks by default, but
    // that does not help until it ignores its parents.
    group.SetBlocksRaycasts(false);
    EXPECT_EQ(NamesUnder({50, 50}), (std::vector<std::string>{"Back"}));
    inner.SetIgnoreParentGroups(true);
    EXPECT_EQ(NamesUnder({50, 50}), (std::vector<std::string>{"Opaque", "Back"}));
    // A disabled group has no influence, so Window and Content are hit again.
    group.SetEnabled(false);
    EXPECT_EQ(NamesUnder({50, 50}), (std::vector<std::string>{"Opaque", "Content", "Window", "Back"}));
}

TEST_F(HitTestTest, Layers_StackBySortOrderThenEnableOrder_OverlaysAboveCameraCanvases) {
    AddImage(*canvasNode, "Base", {0, 0, 100, 100});
    AddImage(AddLayer("High", 10), "HighImage", {0, 0, 100, 100});
    AddImage(AddLayer("Low", -5), "LowImage", {0, 0, 100, 100});
    AddImage(AddLayer("LaterBase", 0), "LaterBaseImage", {0, 0, 100, 100});
    // Its sort order of 100 is the highest here, yet with a camera assigned the layer stays below
    // every overlay, even the one at -5.
    Node& cameraLayer = AddLayer("Camera", 100, RenderMode::ScreenSpaceCamera);
    cameraLayer.GetComponent<Canvas>()->SetCamera(&scene->CreateRoot("Eye").AddComponent<Camera>());
    AddImage(cameraLayer, "CameraImage", {0, 0, 100, 100});
    EXPECT_EQ(NamesUnder({50, 50}),
              (std::vector<std::string>{"HighImage", "LaterBaseImage", "Base", "LowImage", "CameraImage"}));

    // Sort order 20 beats High's 10. Switching off either the hit tester or the canvas is then
    // enough to take a layer out of the hits.
    canvas->SetSortOrder(20);
    EXPECT_EQ(Events().TopmostElementAt({50, 50})->Name(), "Base");
    scene->FindRoot("High")->GetComponent<CanvasHitTester>()->SetEnabled(false);
    scene->FindRoot("LaterBase")->GetComponent<Canvas>()->SetEnabled(false);
    EXPECT_EQ(NamesUnder({50, 50}), (std::vector<std::string>{"Base", "LowImage", "CameraImage"}));
}

// The drawer stacks layers by the same registry, so what is hit first is what
// is drawn on top.
TEST_F(HitTestTest, CameraCanvasWithoutACamera_StacksAsAnOverlay_InTheOneLayerOrder) {
    AddImage(*canvasNode, "Base", {0, 0, 100, 100});
    Node& layer = AddLayer("Camera", 5, RenderMode::ScreenSpaceCamera);
    AddImage(layer, "CameraImage", {0, 0, 100, 100});
    // Lists the registry's layers bottom first, the reverse of the hit order, so the two
    // expectations in each pair mirror each other.
    auto layers = [&] {
        std::vector<std::string> names;
        for (const Canvas* c : engine->Extension<CanvasRegistry>().Layers()) {
            names.push_back(c->GetNode().Name());
        }
        return names;
    };
    EXPECT_EQ(NamesUnder({50, 50}), (std::vector<std::string>{"CameraImage", "Base"}));
    EXPECT_EQ(layers(), (std::vector<std::string>{"Canvas", "Camera"})) << "bottom first";

    Camera& eye = scene->CreateRoot("Eye").AddComponent<Camera>();
    // With a camera the layer leaves the overlay group and drops below Base, although its sort
    // order of 5 has not changed.
    layer.GetComponent<Canvas>()->SetCamera(&eye);
    EXPECT_EQ(NamesUnder({50, 50}), (std::vector<std::string>{"Base", "CameraImage"}));
    EXPECT_EQ(layers(), (std::vector<std::string>{"Camera", "Canvas"}));
}

TEST_F(HitTestTest, NestedCanvasThatOverridesSorting_IsALayerOfItsOwn) {
    Node& cheats = AddRect(*canvasNode, "Cheats", {0, 0, 1080, 1920});
    auto& cheatCanvas = cheats.AddComponent<Canvas>();
    AddImage(cheats, "CheatButton", {0, 0, 100, 100});
    AddImage(*canvasNode, "GameButton", {0, 0, 100, 100});
    // Not overriding: part of the parent layer, in hierarchy order.
    EXPECT_EQ(NamesUnder({50, 50}), (std::vector<std::string>{"GameButton", "CheatButton"}));
    // Overriding takes Cheats out of the parent's layer, and with it out of reach of the parent's
    // hit tester. CheatButton therefore vanishes from the hits until Cheats has a tester of its
    // own; then 15000 puts it on top.
    cheatCanvas.SetOverrideSorting(true);
    cheatCanvas.SetSortOrder(15000);
    EXPECT_EQ(NamesUnder({50, 50}), std::vector<std::string>{"GameButton"}) << "a layer needs its hit tester";
    cheats.AddComponent<CanvasHitTester>();
    EXPECT_EQ(NamesUnder({50, 50}), (std::vector<std::string>{"CheatButton", "GameButton"}));
    EXPECT_EQ(cheatCanvas.SortOrder(), 15000);
    // Sorting on its own does not make the canvas a root: it is still nested in its parent.
    EXPECT_FALSE(cheatCanvas.IsRootCanvas());
}

TEST_F(HitTestTest, IsPointerOverAnyElement_UsesTheFirstTouchWhileAFingerIsDown) {
    AddImage(*canvasNode, "Button", {0, 0, 100, 100});
    input.MovePointer({50, 50});
    engine->Step();
    EXPECT_TRUE(Events().IsPointerOverAnyElement());
    // The mouse still rests on Button, but the finger is over empty space and decides the answer.
    // The overload that takes a point tests that point and disregards both.
    input.TouchDown(0, {500, 500});
    engine->Step();
    EXPECT_FALSE(Events().IsPointerOverAnyElement());
    EXPECT_TRUE(Events().IsPointerOverAnyElement({10, 10}));
}

}  // namespace
}  // namespace ui_test
