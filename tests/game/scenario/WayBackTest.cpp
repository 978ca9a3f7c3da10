// The ways out of a scenario scene: Escape or the back button, and the
// empty scene that goes straight on to the main scene.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/Log.h"
#include "core/Node.h"
#include "core/Scene.h"
#include "game/scenario/MainSceneRedirect.h"
#include "game/scenario/ScenarioBackControl.h"
#include "rawinput/Input.h"
#include "support/TestEngine.h"
#include "ui/Button.h"

namespace {

// Scene 0 holds the back control, 2 is the main scene, 3 the empty one.
struct WayBackFixture : ::testing::Test {
    testing_support::TestEngine engine;
    engine::Button* button = nullptr;
    int mainLoads = 0;

    // A scene's index is its place in this list. The builders run when their scene is loaded and
    // write through this, so button stays null until scene 0 has been loaded and is set anew by
    // each later load of it.
    WayBackFixture() {
        engine->Scenes().SetBuildList({
            {"Scenario",
             [this](engine::Scene& scene) {
                 engine::Node& root = scene.CreateRoot("Scenario");
                 button = &root.AddChild("Back").AddComponent<engine::Button>();
                 root.AddComponent<Game::ScenarioBackControl>().backButton = button;
             }},
            {"Filler", {}},
            {"Main", [this](engine::Scene&) { ++mainLoads; }},
            {"Empty",
             [](engine::Scene& scene) { scene.CreateRoot("Empty").AddComponent<Game::MainSceneRedirect>(); }},
        });
    }
};

TEST_F(WayBackFixture, EscapeOrTheBackButton_LoadsTheMainSceneOnce) {
    struct Way {
        const char* name;
        std::function<void(WayBackFixture&)> act;
    };
    for (const Way& way : std::vector<Way>{
             {"Escape",
              [](WayBackFixture& f) { f.engine->Extension<engine::Input>().PressKey(engine::Key::Escape); }},
             {"the back button",
              [](WayBackFixture& f) {
                  // Both clicks fall before the next frame, and mainLoads must still end at 1: the
                  // second click may not bring a second load.
                  f.button->Click();
                  f.button->Click();
              }},
         }) {
        SCOPED_TRACE(way.name);
        // Both ways run on one fixture, so without this reset the second pass would read 2 loads.
        mainLoads = 0;
        // Loading scene 0 again also replaces button, so the clicks reach the new scene's button
        // and not one from the scene already left.
        engine->Scenes().LoadNow(0);
        engine->StepFrames(3);
        EXPECT_EQ(engine->Scenes().ActiveSceneIndex(), 0) << "nothing leaves by itself";
        way.act(*this);
        engine->StepFrames(2);
        EXPECT_EQ(engine->Scenes().ActiveSceneIndex(), 2);
        EXPECT_EQ(mainLoads, 1);
    }
}

TEST_F(WayBackFixture, TheEmptySceneGoesOnToTheMainScene_WithOneLogLine) {
    // The capture must exist before the load, since the line count covers the load and the frame
    // after it.
    engine::CaptureLog log;
    engine->Scenes().LoadNow(3);
    engine->StepFrames(1);
    EXPECT_EQ(engine->Scenes().ActiveSceneIndex(), 2);
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("Scene 3 has nothing to show: back to the main scene"));
}

}  // namespace
