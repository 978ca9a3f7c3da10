/*
 * Checks how InputManager turns raw fingers into single-touch events, pan-zoom values and the
 * cheat panel call. The fixture loads a scene with one manager and subscribes to it; touches and
 * cheat calls land in events as text with x cut to an integer, zoom values in panZooms. Each test
 * sets finger states, steps frames so that the manager can read them, then compares the whole
 * record, so an unexpected extra event fails too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Node.h"
#include "core/Scene.h"
#include "input/InputManager.h"
#include "rawinput/Input.h"
#include "support/TestEngine.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"

namespace input_test {
namespace {

using com::tessel::input::Runtime::InputManager;
using Lines = std::vector<std::string>;

struct InputManagerTest : ::testing::Test {
    testing_support::TestEngine engine;
    engine::Input& input = engine->Extension<engine::Input>();
    engine::Node* root = nullptr;
    InputManager* manager = nullptr;
    Lines events;
    std::vector<float> panZooms;
    engine::Connections connections;

    InputManagerTest() {
        engine.LoadScene([this](engine::Scene& scene) {
            root = &scene.CreateRoot("Rig");
            manager = &root->AddComponent<InputManager>();
        });
        auto note = [this](const char* what) {
            return [this, what](engine::Vec3 p) {
                events.push_back(std::string(what) + "(" + std::to_string(static_cast<int>(p.x)) + ")");
            };
        };
        connections += manager->OnSingleTouchBegin(note("begin"));
        connections += manager->OnSingleTouchHold(note("hold"));
        connections += manager->OnSingleTouchEnded(note("end"));
        connections += manager->OnPanZoom([this](float v) { panZooms.push_back(v); });
        connections += manager->OnCheatPanelCalled([this] { events.push_back("cheat"); });
        engine->Step();  // time moves on from 0
    }

    void Frames(int n) { engine->StepFrames(n); }
};

struct PressCase {
    int heldFrames;  // at 60 frames a second
    bool moves;
    Lines expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PressCase.
void PrintTo(const PressCase& c, std::ostream* os) {
    *os << c.heldFrames << " frames, moves " << c.moves;
}

class SingleTouch : public InputManagerTest, public ::testing::WithParamInterface<PressCase> {};

// Only a touch shorter than 0.3 s reports its end.
TEST_P(SingleTouch, BeginHoldsAndAnEndOnlyForShortTouches) {
    const PressCase& c = GetParam();
    input.TouchDown(0, {100, 500});
    Frames(1);
    // Starts at 1 because the frame stepped above already counts as held.
    for (int i = 1; i < c.heldFrames; ++i) {
        if (c.moves && i <= 2) {
            input.TouchMove(0, {100.0f + 10.0f * static_cast<float>(i), 500});
        }
        Frames(1);
    }
    input.TouchUp(0);
    Frames(2);
    EXPECT_EQ(events, c.expected);
}

// 12 frames last 0.2 s, under the limit, and 30 last 0.5 s, over it, so the last case has no end.
// A finger that stays still reports no hold.
INSTANTIATE_TEST_SUITE_P(
    Durations, SingleTouch,
    ::testing::Values(PressCase{12, false, {"begin(100)", "end(100)"}},
                      PressCase{12, true, {"begin(100)", "hold(110)", "hold(120)", "end(120)"}},
                      PressCase{30, true, {"begin(100)", "hold(110)", "hold(120)"}}));

TEST_F(InputManagerTest, TwoFingersSpreadingTwentyPixelsInAFrame_PanZoomOfOne) {
    input.TouchDown(0, {500, 1000});
    input.TouchDown(1, {600, 1000});
    Frames(1);
    input.TouchMove(0, {490, 1000});
    // The gap grows from 100 to 120 pixels, and those 20 pixels give the value 1.
    input.TouchMove(1, {610, 1000});
    Frames(1);
    input.TouchMove(0, {495, 1000});  // only one finger moves: no pinch value
    Frames(1);
    // The last move changed the gap to 115, yet added no second value.
    ASSERT_EQ(panZooms.size(), 1u);
    EXPECT_FLOAT_EQ(panZooms[0], 1.0f);
    EXPECT_TRUE(events.empty());
}

TEST_F(InputManagerTest, LiftingOneOfTwoFingers_ReportsNothingUntilTheScreenIsFree) {
    input.TouchDown(0, {500, 1000});
    input.TouchDown(1, {600, 1000});
    Frames(1);
    input.TouchUp(1);
    Frames(2);
    // The remaining finger moves, which would be a hold if it had become a single touch.
    input.TouchMove(0, {520, 1000});
    Frames(1);
    input.TouchUp(0);
    Frames(2);
    EXPECT_EQ(manager->touchCount(), 0);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(panZooms.empty());

    // A new touch after all fingers are up begins normally, so the silence above was not a manager
    // that had stopped.
    input.TouchDown(0, {300, 1000});
    Frames(1);
    EXPECT_EQ(events, (Lines{"begin(300)"}));
}

TEST_F(InputManagerTest, ThreeFingersHeldTwoAndAHalfSeconds_CallTheCheatPanelOnceInDevelopmentBuilds) {
    for (int id = 0; id < 3; ++id) {
        input.TouchDown(id, {200.0f + 200.0f * static_cast<float>(id), 1000});
    }
    // 150 frames at 60 a second are the 2.5 s.
    Frames(150);
    const Lines expected = InputManager::DevelopmentBuild ? Lines{"cheat"} : Lines{};
    EXPECT_EQ(events, expected);
}

TEST_F(InputManagerTest, TouchOverAnInterfaceElement_IsLeftToTheInterface) {
    engine::Node& canvasNode = root->AddChild("Canvas");
    canvasNode.AddComponent<engine::Canvas>();
    canvasNode.AddComponent<engine::CanvasHitTester>();
    engine::Node& button = canvasNode.AddChild("Button");
    engine::RequireRect(button).SetSizeDelta({200, 200});  // centred: 440..640 x 860..1060
    button.AddComponent<engine::Image>();
    Frames(1);

    input.TouchDown(0, {540, 960});
    Frames(1);
    input.TouchUp(0);
    Frames(2);
    EXPECT_TRUE(events.empty());
    // Outside the button, so this touch is reported and shows that the button caused the earlier
    // silence.
    input.TouchDown(0, {100, 100});
    Frames(1);
    EXPECT_EQ(events, (Lines{"begin(100)"}));
}

}  // namespace
}  // namespace input_test
