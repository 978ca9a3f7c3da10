// The small pieces of the scenario scenes: the sailing fleet and its
// formations, the camera-facing sign and the fixed-orientation one, the wave
// material's controls.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../engine/math/MathExpect.h"
#include "core/Log.h"
#include "core/Node.h"
#include "core/Scene.h"
#include "game/scenario/CameraFacing_text.h"
#include "game/scenario/LookAtCamera.h"
#include "game/scenario/ShaderScript.h"
#include "game/scenario/ShipsMoveForward.h"
#include "game/scenario/SliderTest.h"
#include "math/Rotation.h"
#include "scene3d/Animation.h"
#include "scene3d/Camera.h"
#include "scene3d/Transform.h"
#include "support/TestEngine.h"

namespace {

using math_test::Near;

// Builds a one-second clip with a single track that moves from the origin to the given point. The
// formation test tells clips apart by name alone, so the end points only keep the clips distinct.
engine::ClipRef Clip(std::string name, engine::Vec3 to) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = std::move(name);
    clip->tracks = {{"", {{0, engine::Vec3(0)}, {1, to}}, {}, {}, {}}};
    return clip;
}

TEST(ScenarioPiecesTest, AFleetSailsAlongItsForwardAtItsSpeed) {
    testing_support::TestEngine engine;
    engine::Node* fleet = nullptr;
    engine.LoadScene([&](engine::Scene& scene) {
        fleet = &scene.CreateRoot("Fleet");
        fleet->AddComponent<engine::Transform>(engine::Vec3(1, 0, 2), engine::Euler(0, 90, 0));
        fleet->AddComponent<Game::ShipsMoveForward>().moveSpeed = 4;
    });
    // 120 frames are 2 s, and 4 units a second carry the fleet from x = 1 to x = 9 while z stays
    // 2.
    engine->StepFrames(120);
    EXPECT_TRUE(Near(engine::Transform::Of(*fleet)->Position(), engine::Vec3(9, 0, 2), 1e-3f))
        << "yawed 90 degrees, forward is +X: 8 units in 2 s";
}

TEST(ScenarioPiecesTest, StartFormation_PlaysEachShipsClipOfThatNumber_AndLogsAShipWithout) {
    testing_support::TestEngine engine;
    auto controller = std::make_shared<engine::AnimatorController>();
    // The number must match whole while other text may stand before or after it:
    // "Wedge_Form2trans_left" serves formation 2, but "Form12trans" holds neither "Form1trans" nor
    // "Form2trans" and must never be picked.
    controller->clips = {Clip("Idle", engine::Vec3(0)), Clip("Line_Form1trans", engine::Vec3(1, 0, 0)),
                         Clip("Wedge_Form2trans_left", engine::Vec3(0, 0, 5)),
                         Clip("Form12trans", engine::Vec3(9, 9, 9))};
    auto other = std::make_shared<engine::AnimatorController>();
    other->clips = {Clip("Idle", engine::Vec3(0)), Clip("Form2trans", engine::Vec3(-3, 0, 0))};
    auto bare = std::make_shared<engine::AnimatorController>();
    bare->clips = {Clip("Idle", engine::Vec3(0))};
    Game::ShipsMoveForward* fleet = nullptr;
    std::vector<engine::Animator*> ships;
    engine.LoadScene([&](engine::Scene& scene) {
        engine::Node& root = scene.CreateRoot("Fleet");
        fleet = &root.AddComponent<Game::ShipsMoveForward>();
        for (const auto& c : {controller, other, bare}) {
            // The name takes the list's size before this ship is pushed, giving Ship0, Ship1 and
            // Ship2 in controller order; the log check below relies on Ship2 being the one with
            // only an idle clip.
            engine::Node& ship = root.AddChild("Ship" + std::to_string(ships.size()));
            ship.AddComponent<engine::Transform>();
            ships.push_back(&ship.AddComponent<engine::Animator>(c));
            fleet->shipsAnimator.emplace_back(ships.back());
        }
    });
    // Frames run before the first order so that the ship without a matching clip has Idle playing
    // already, which it must keep.
    engine->StepFrames(2);
    engine::CaptureLog log;
    fleet->StartFormation(2);
    EXPECT_EQ(ships[0]->CurrentClip()->name, "Wedge_Form2trans_left");
    EXPECT_EQ(ships[1]->CurrentClip()->name, "Form2trans");
    EXPECT_EQ(ships[2]->CurrentClip()->name, "Idle") << "no clip of formation 2: it keeps what it played";
    EXPECT_TRUE(log.Contains("ShipsMoveForward: Ship2 has no clip for Form2trans"));
    // A second order replaces the first: ship 0 leaves its formation 2 clip for the formation 1
    // clip.
    fleet->StartFormation(1);
    EXPECT_EQ(ships[0]->CurrentClip()->name, "Line_Form1trans") << "Form12trans is not formation 1";
}

// A camera turned down and round, and a parent that rolls.
struct FacingFixture : ::testing::Test {
    testing_support::TestEngine engine;
    engine::Node* eye = nullptr;
    engine::Node* parent = nullptr;

    // Each test passes in the component it wants on the sign; the camera, the tilted parent and
    // the sign's own transform exist before that callback runs. Call this before Sign(), because
    // eye and parent are null until then.
    void Build(const std::function<void(engine::Node& sign)>& add) {
        engine.LoadScene([&](engine::Scene& scene) {
            eye = &scene.CreateRoot("Camera");
            eye->AddComponent<engine::Transform>(engine::Vec3(0, 10, -10), engine::Euler(30, 20, 0));
            eye->AddComponent<engine::Camera>().SetMain(true);
            parent = &scene.CreateRoot("Ship");
            parent->AddComponent<engine::Transform>(engine::Vec3(3, 0, 4), engine::Euler(0, 40, 15));
            engine::Node& sign = parent->AddChild("Sign");
            sign.AddComponent<engine::Transform>();
            add(sign);
        });
    }
    engine::Transform& Sign() { return *engine::Transform::Of(parent->Child(0)); }
};

TEST_F(FacingFixture, CameraFacingText_LooksAlongTheMainCamerasForward_AsTheCameraTurns) {
    Build([](engine::Node& sign) { sign.AddComponent<Game::CameraFacing_text>(); });
    engine->StepFrames(1);
    EXPECT_TRUE(Near(Sign().Forward(), engine::Transform::Of(*eye)->Forward(), 1e-4f));
    // The camera turns between two frames, so the sign matches again only if it follows the camera
    // each frame rather than once at the start.
    engine::Transform::Of(*eye)->SetRotation(engine::Euler(10, -70, 0));
    engine->StepFrames(1);
    EXPECT_TRUE(Near(Sign().Forward(), engine::Transform::Of(*eye)->Forward(), 1e-4f));
    // Forward alone would leave the sign free to roll about its view axis; comparing up as well
    // shows that the parent's 15 degree roll does not reach it.
    EXPECT_TRUE(Near(Sign().Up(), engine::Transform::Of(*eye)->Up(), 1e-4f));
}

TEST_F(FacingFixture, LookAtCamera_HoldsItsAuthoredWorldOrientation_WhateverItsParentDoes) {
    Build([](engine::Node& sign) { sign.AddComponent<Game::LookAtCamera>().cameraRotation = {30, 20, 0}; });
    engine->StepFrames(1);
    EXPECT_LT(engine::Angle(Sign().Rotation(), engine::Euler(30, 20, 0)), 0.01f);
    // A child's world rotation normally follows its parent's, so this turn would swing the sign
    // away unless the component set its world orientation again in the next frame.
    engine::Transform::Of(*parent)->SetRotation(engine::Euler(-20, 170, -35));
    engine->StepFrames(1);
    EXPECT_LT(engine::Angle(Sign().Rotation(), engine::Euler(30, 20, 0)), 0.01f);
}

TEST(ScenarioPiecesTest, TheWaveControls_WriteTheirFloatsToTheMaterial) {
    testing_support::TestEngine engine;
    auto sea = engine::Material::Make("Sea", "Wave");
    Game::ShaderScript* script = nullptr;
    Game::SliderTest* sliders = nullptr;
    engine.LoadScene([&](engine::Scene& scene) {
        engine::Node& root = scene.CreateRoot("Sea");
        script = &root.AddComponent<Game::ShaderScript>();
        sliders = &root.AddComponent<Game::SliderTest>();
        root.AddComponent<Game::ShaderScript>();  // no material: nothing to do
    });
    // The material arrives after loading but before the first frame, so that frame already writes
    // the script's default values to it. The second script's material stays null, and stepping
    // must still work.
    script->mat = sea;
    engine->StepFrames(1);
    // Exact comparison is fine here, as the floats are copied to the material without arithmetic.
    EXPECT_EQ(sea->GetFloat("_Speed"), 0.0f);
    EXPECT_EQ(sea->GetFloat("_Frequency"), 0.302f);
    EXPECT_EQ(sea->GetFloat("_Amplitude"), 0.46f);
    script->_Speed = 1.5f;
    engine->StepFrames(1);
    EXPECT_EQ(sea->GetFloat("_Speed"), 1.5f) << "every frame";

    // Pairs a slider method with the one material property it should write, so a single loop can
    // check all three.
    struct Handler {
        void (Game::SliderTest::*handler)(float);
        const char* property;
    };
    for (const Handler& h : {Handler{&Game::SliderTest::onValueChanged, "_Amplitude"},
                             Handler{&Game::SliderTest::ChangeSpeed, "_Speed"},
                             Handler{&Game::SliderTest::ChangeFrequency, "_Frequency"}}) {
        // A fresh material for each handler makes the count of one meaningful; on a shared one,
        // the floats written in earlier rounds would add up.
        sliders->mat = engine::Material::Make("Sea", "Wave");
        (sliders->*h.handler)(7.25f);
        EXPECT_EQ(sliders->mat->GetFloat(h.property), 7.25f) << h.property;
        EXPECT_EQ(sliders->mat->Floats().size(), 1u) << h.property << " and nothing else";
    }
}

}  // namespace
