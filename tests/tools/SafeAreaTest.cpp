// The safe-area fitter: the device table, the anchors it applies (from the
// first frame, with a device's correction), the conform settings, quiet
// frames, a panel without a rectangle; and the simulator's key.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/BuildKind.h"
#include "core/Log.h"
#include "core/Node.h"
#include "core/Scene.h"
#include "rawinput/Input.h"
#include "scene3d/Screen.h"
#include "support/TestEngine.h"
#include "tools/screen/SafeArea.h"
#include "tools/screen/SafeAreaShared.h"
#include "tools/screen/SafeAreaSimulator.h"
#include "ui/RectTransform.h"

namespace tools_test {
namespace {

using Core::Tools::NsaPair;
using Core::Tools::SafeArea;
using Core::Tools::SafeAreaShared;

// One row of the table: a model name and the correction expected for it, nullopt where none
// applies.
struct DeviceCase {
    const char* model;
    std::optional<NsaPair> pair;
};

TEST(SafeAreaDevices, ModelNamesPickTheirCorrection) {
    // Names with both maker and model code, matched by case, give the Pixel 3 XL correction, while
    // names containing S10 or s10 give the iPhone X one. A model without a row in either rule, or
    // an empty name, gives nothing.
    const DeviceCase cases[] = {
        {"samsung SM-G973F", Core::Tools::NSA_Pixel3XL_LSL},
        {"OPPO CPH1909", Core::Tools::NSA_Pixel3XL_LSL},
        {"samsung SM-G975U1", Core::Tools::NSA_Pixel3XL_LSL},
        {"SM-G9730", std::nullopt},          // without the maker: neither rule
        {"samsung sm-g973f", std::nullopt},  // the list is case-sensitive
        {"Galaxy S10+", Core::Tools::NSA_iPhoneX},
        {"my s10 phone", Core::Tools::NSA_iPhoneX},
        {"Pixel 3 XL", std::nullopt},
        {"", std::nullopt},
    };
    for (const DeviceCase& c : cases) {
        EXPECT_EQ(SafeArea::DetectProblematicAndroidDeviceNsaPair(c.model), c.pair) << c.model;
    }
}

// A phone screen with a reported safe area and a model, and one panel.
struct SafeAreaFixture : ::testing::Test {
    testing_support::TestEngine engine;
    engine::Node* root = nullptr;
    // Each rectangle raised by UpdateSafe, in order, so its size counts how often an area was
    // applied.
    std::vector<engine::Rect> raised;
    // Declared last and so destroyed first: the connection goes before the vector its callback
    // writes to and before the engine.
    engine::Connection updates;

    // Call this before Panel, which needs the root made here. The callback is connected before any
    // panel exists, so the area applied at a panel's creation is recorded too.
    void Phone(int width, int height, engine::Rect reported, std::string model) {
        auto& screen = engine->Extension<engine::Screen>();
        screen.SetSize(width, height);
        screen.SetSafeArea(reported);
        screen.SetDeviceModel(std::move(model));
        updates = engine->Extension<SafeAreaShared>().UpdateSafe().Connect(
            [this](const engine::Rect& r) { raised.push_back(r); });
        engine.LoadScene([this](engine::Scene& scene) { root = &scene.CreateRoot("Canvas"); });
    }
    // Adds a panel under the root. The node is inactive while the component is added, which lets
    // author change settings before the component is created; a null author leaves the defaults.
    SafeArea& Panel(void (*author)(SafeArea&) = nullptr) {
        engine::Node& node = root->AddChild("Safe");
        engine::RequireRect(node).SetAnchors({0, 0}, {1, 1});
        node.SetActive(false);
        auto& safe = node.AddComponent<SafeArea>();
        if (author != nullptr) {
            author(safe);
        }
        node.SetActive(true);  // created now, with its authored settings
        return safe;
    }
};

// On a side of 2960 px the tolerance of 1e-5 is about 0.03 px, so an edge that is one pixel off
// still fails.
void ExpectAnchors(const SafeArea& safe, engine::Vec2 min, engine::Vec2 max) {
    EXPECT_NEAR(safe.Panel()->AnchorMin().x, min.x, 1e-5);
    EXPECT_NEAR(safe.Panel()->AnchorMin().y, min.y, 1e-5);
    EXPECT_NEAR(safe.Panel()->AnchorMax().x, max.x, 1e-5);
    EXPECT_NEAR(safe.Panel()->AnchorMax().y, max.y, 1e-5);
}

TEST_F(SafeAreaFixture, KnownModel_FirstFrameAppliesTheCorrectionWhateverIsReported) {
    // The reported area ends at 100 + 2700 = 2800 px, which gives the upper anchor of 2800/2960
    // expected at creation.
    Phone(1440, 2960, {0, 100, 1440, 2700}, "samsung SM-G973F");
    SafeArea& safe = Panel();
    // Created: what the platform reports.
    ExpectAnchors(safe, {0, 100.0f / 2960}, {1, 2800.0f / 2960});
    engine->Step();
    ExpectAnchors(safe, {0, 0}, {1, 2789.0f / 2960});
    // One rectangle comes from creation and one from the first frame's correction, so raised[1] is
    // the corrected one.
    ASSERT_EQ(raised.size(), 2u);
    EXPECT_NEAR(raised[1].height, 2789, 1e-2);
    EXPECT_EQ(engine->Extension<SafeAreaShared>().LastApplied(), raised[1]);

    // Turned to landscape: the right 5.8 % stays free.
    engine->Extension<engine::Screen>().SetSize(2960, 1440);
    engine->Step();
    // The reported area is still the portrait one and has no effect here. The free part moves from
    // the height to the width, with the same fraction of 2789/2960.
    ExpectAnchors(safe, {0, 0}, {2789.0f / 2960, 1});
}

TEST_F(SafeAreaFixture, UnknownModel_FollowsTheReportedAreaAndQuietFramesApplyNothing) {
    // Without the maker this model gets no correction, so the anchors come from the reported area:
    // 96/2960 below and (96 + 2780)/2960 = 2876/2960 above.
    Phone(1440, 2960, {0, 96, 1440, 2780}, "SM-G9730");
    SafeArea& safe = Panel();
    engine->Step();
    engine->Step();
    ExpectAnchors(safe, {0, 96.0f / 2960}, {1, 2876.0f / 2960});
    EXPECT_EQ(raised.size(), 1u);  // at creation only: nothing changed since

    // The screen keeps its size, so the changed area alone has to cause the second application.
    engine->Extension<engine::Screen>().SetSafeArea({0, 0, 1440, 2960});
    engine->Step();
    ExpectAnchors(safe, {0, 0}, {1, 1});
    EXPECT_EQ(raised.size(), 2u);
}

// One row: the settings to change before creation, null for the defaults, and the anchors that
// should result.
struct ConformCase {
    const char* name;
    void (*author)(SafeArea&);
    engine::Vec2 min;
    engine::Vec2 max;
};

TEST_F(SafeAreaFixture, ConformAndApplySettingsChooseTheSidesThatFollow) {
    // A notched landscape phone: 132 px free on the left, 63 at the bottom.
    const engine::Rect notched{132, 63, 2172, 1062};
    // The area spans x from 132 to 132 + 2172 = 2304 of 2436, and y from 63 to 63 + 1062 = 1125,
    // the full height. A side that is switched off goes to the screen's edge: without the left,
    // the lower x anchor is 0 while the upper stays 2304/2436.
    const ConformCase cases[] = {
        {"all", nullptr, {132.0f / 2436, 63.0f / 1125}, {2304.0f / 2436, 1125.0f / 1125}},
        {"no ConformX", [](SafeArea& s) { s.ConformX = false; }, {0, 63.0f / 1125}, {1, 1}},
        {"no ConformY", [](SafeArea& s) { s.ConformY = false; }, {132.0f / 2436, 0}, {2304.0f / 2436, 1}},
        {"no left", [](SafeArea& s) { s.ApplyXLeft = false; }, {0, 63.0f / 1125}, {2304.0f / 2436, 1}},
        {"no bottom", [](SafeArea& s) { s.ApplyYBottom = false; }, {132.0f / 2436, 0}, {2304.0f / 2436, 1}},
    };
    Phone(2436, 1125, notched, "iPhone10,3");
    for (const ConformCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each pass adds another panel to the same root, so panels with different settings follow
        // the same area side by side.
        SafeArea& safe = Panel(c.author);
        engine->Step();
        ExpectAnchors(safe, c.min, c.max);
        EXPECT_EQ(safe.LastSafeArea(), notched);  // the rectangle before its settings
    }
}

TEST_F(SafeAreaFixture, DebugLogSaysWhatWasApplied) {
    Phone(1080, 1920, {0, 0, 1080, 1800}, "Headless");
    // The flag and the capture must both be in place before Panel, because the line is logged
    // during creation and no frame is stepped here.
    engine->Extension<SafeAreaShared>().DebugLog = true;
    engine::CaptureLog log;
    Panel();
    EXPECT_EQ(
        log.Texts(engine::LogLevel::Info),
        std::vector<std::string>{"New safe area applied to Safe: x=0, y=0, w=1080, h=1800 on full extents "
                                 "w=1080, h=1920"});
}

TEST_F(SafeAreaFixture, PanelWithoutRectangle_IsRemovedWithAnError) {
    Phone(1080, 1920, {0, 0, 1080, 1920}, "Headless");
    engine::CaptureLog log;
    engine::Scene& scene = *engine->Scenes().ActiveScene();
    // The root is active in a loaded scene, so the component is created at once and the error can
    // be checked before any step.
    scene.CreateRoot("Bare").AddComponent<SafeArea>();
    EXPECT_EQ(log.Texts(engine::LogLevel::Error),
              std::vector<std::string>{"Cannot apply safe area - no RectTransform found on Bare"});
    // The removal is checked after a full frame, since destroying is deferred to its end.
    engine->Step();
    for (const auto& node : scene.Roots()) {
        EXPECT_NE(node->Name(), "Bare");
    }
    EXPECT_TRUE(raised.empty());
}

TEST_F(SafeAreaFixture, EmptyScreen_KeepsTheAnchorsUntilItHasASize) {
    Phone(1080, 1920, {0, 0, 1080, 1800}, "samsung SM-G973F");
    SafeArea& safe = Panel();
    // Anchors are fractions of the screen's size, so a size of zero would mean dividing by zero.
    // The step has to leave them as they are.
    engine->Extension<engine::Screen>().SetSize(0, 0);  // a minimised window
    engine->Step();
    // These are still the anchors from creation, 1800/1920: the correction had no frame with a
    // usable size to be applied in.
    ExpectAnchors(safe, {0, 0}, {1, 1800.0f / 1920});
    engine->Extension<engine::Screen>().SetSize(1080, 1920);
    engine->Step();
    // The correction is a fraction and not a pixel count: 2789/2960 of 1920 is about 1809 px, in
    // place of the reported 1800.
    ExpectAnchors(safe, {0, 0}, {1, 2789.0f / 2960});
}

TEST(SafeAreaSimulator, ReleasingTheKeyCyclesTheDevicesAndLogs) {
    // GTEST_SKIP returns from the test. Outside a template, if constexpr still compiles the code
    // below, so it must build in release configurations as well.
    if constexpr (!engine::DevelopmentBuild) {
        GTEST_SKIP() << "the simulator exists in development builds only";
    }
    testing_support::TestEngine engine;
    Core::Tools::SafeAreaSimulator* simulator = nullptr;
    engine.LoadScene([&](engine::Scene& scene) {
        simulator = &scene.CreateRoot("Simulator").AddComponent<Core::Tools::SafeAreaSimulator>();
    });
    engine::CaptureLog log;
    auto& input = engine->Extension<engine::Input>();
    std::vector<Core::Tools::SimDevice> seen;
    // Each pass is one full press and release with a frame after each half. The index is 0 before
    // the first release and 4 before the fifth.
    for (int i = 0; i < 5; ++i) {
        input.PressKey(engine::Key::A);
        engine->Step();
        EXPECT_EQ(simulator->SimIdx, i) << "a key held down does not switch";
        input.ReleaseKey(engine::Key::A);
        engine->Step();
        // Read from the shared state, to show that the switch reaches beyond the simulator's own
        // index.
        seen.push_back(engine->Extension<SafeAreaShared>().Sim);
    }
    using enum Core::Tools::SimDevice;
    // Four devices and then None, so the fifth release ends the simulation.
    EXPECT_EQ(seen, (std::vector{iPhoneX, iPhoneXsMax, Pixel3XL_LSL, Pixel3XL_LSR, None}));
    // One line for each release, the one to None included; the frames with the key held log
    // nothing.
    ASSERT_EQ(log.Texts(engine::LogLevel::Info).size(), 5u);
    EXPECT_EQ(log.Texts(engine::LogLevel::Info)[0], "Switched to sim device iPhoneX with debug key 'A'");
}

}  // namespace
}  // namespace tools_test
