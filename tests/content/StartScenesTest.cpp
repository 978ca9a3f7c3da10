// The three start scenes as the game authors them, booted on a test engine.

#include <gtest/gtest.h>

#include "content/Game.h"
#include "core/Log.h"
#include "core/Node.h"
#include "core/Scene.h"
#include "framework/BootSignals.h"
#include "framework/contexts/AppContext.h"
#include "framework/contexts/GameContext.h"
#include "framework/engine_events/IEngineEventsProvider.h"
#include "framework/loading/LoadingScreenView.h"
#include "framework/routines/IRoutineProvider.h"
#include "inject/Context.h"
#include "sdk_standins/BindSdkStandIns.h"
#include "support/BootLog.h"
#include "support/TestEngine.h"
#include "ui/Slider.h"

namespace {

// Captures the log from before the engine exists and installs the game without loading a scene.
// Each test then picks its starting scene, and some replace the build list first.
struct StartScenesTest : ::testing::Test {
    engine::CaptureLog log;
    testing_support::TestEngine engine{std::filesystem::path(GALLEON_ASSETS_DIR) / "Resources"};

    void SetUp() override {
        engine::BindSdkStandIns(*engine);
        content::InstallGame(*engine);
    }

    engine::Node* AppRoot() { return engine->Scenes().PersistentScene().FindRoot("AppRoot"); }
    // Null when either the root or the screen is missing, so a test can ask for the screen after
    // it has removed itself.
    engine::Node* LoadingScreen() {
        engine::Node* root = AppRoot();
        return root != nullptr ? root->Find("LoadingScreen") : nullptr;
    }
    engine::inject::Context* AppContext() {
        engine::Node* root = AppRoot();
        return root != nullptr ? root->GetComponent<Core::AppContext::AppRoot>()->GetContext() : nullptr;
    }
};

TEST_F(StartScenesTest, FromSceneZero_WalksToTheGameScene_AndTheLoadingScreenFadesThenGoes) {
    engine->Scenes().LoadNow(0);
    ASSERT_NE(AppRoot(), nullptr) << "the application root survives scene changes";
    auto* view = LoadingScreen()->GetComponent<Core::AppContext::Loading::LoadingScreenView>();
    // Kept across the frames below and read while the loading screen is still there; the screen
    // takes the slider with it when it goes.
    engine::Handle<engine::Slider> bar = view->_loadingProgress;

    engine->Step();  // AppRoot launches: the bars are set up for one command
    // Four units: three boot steps and one post-install command. A boot step added to the game
    // would change this number.
    EXPECT_EQ(bar->MaxValue(), 4.0f)
        << "the save, windows and bundle boot steps and the post-install command";
    engine->StepFrames(3);
    EXPECT_EQ(engine->Scenes().ActiveSceneIndex(), 2);
    EXPECT_NE(engine->Scenes().PersistentScene().FindRoot("CoreRoot"), nullptr);
    EXPECT_NE(LoadingScreen(), nullptr) << "the fade takes 0.5 s of delay and 1.25 s of fading";
    // Delay and fade add up to 1.75 s, so after this second the screen must still exist, and after
    // the next one, at 2 s, it must be gone.
    engine->StepSeconds(1.0);
    ASSERT_NE(LoadingScreen(), nullptr);
    EXPECT_EQ(bar->Value(), bar->MaxValue()) << "the bars fill when the boot ends";
    engine->StepSeconds(1.0);
    EXPECT_EQ(LoadingScreen(), nullptr);
    EXPECT_EQ(AppContext(), engine::inject::FirstContext(*engine));

    // Log texts begin with "[CONTEXT" for the boot; the bundle's own lines are not counted.
    std::vector<std::string> boot;
    for (const auto& line : testing_support::BootLines(log.Texts())) {
        // Searching backwards from position 0 can match at the very start alone, which makes this
        // a prefix test.
        if (line.rfind("[CONTEXT", 0) == 0) {
            boot.push_back(line);
        }
    }
    EXPECT_EQ(boot, testing_support::ExpectedFullBoot());
}

TEST_F(StartScenesTest, FromTheGameScene_WarnsTwice_LoadsSceneZero_ThenRunsTheFullOrder) {
    // Starting at scene 2 skips the application context, so the game sends itself to scene 0 and
    // walks back to scene 2 within the six frames.
    engine->Scenes().LoadNow(2);
    engine->StepFrames(6);
    std::vector<std::string> warnings;
    for (const auto& text : log.Texts(engine::LogLevel::Warning)) {
        if (text.rfind("[KeLog", 0) != 0) {  // the publisher bundle's own warnings are not the boot's
            warnings.push_back(text);
        }
    }
    EXPECT_EQ(warnings,
              (std::vector<std::string>{"App Context scene must be initialized first! Switching scene...",
                                        "App Context scene must be initialized first! Switching scene..."}));
    EXPECT_EQ(engine->Scenes().ActiveSceneIndex(), 2);
    ASSERT_NE(AppContext(), nullptr);
    // The application context must be first in the registry even though another context was
    // created before it.
    EXPECT_EQ(AppContext(), engine::inject::FirstContext(*engine))
        << "the first game context went with its scene";
    EXPECT_TRUE(log.Contains("[CONTEXT::Execute] Core.AppContext.Commands.LoadNextSceneCommand"));
    EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());
}

TEST_F(StartScenesTest, LoadOnStartFalse_RemovesTheScreenBeforeTheFirstFrame_BootUnchanged) {
    // Replaces the game's scenes with two small ones, so the boot can be watched with an
    // application root and a loading screen but no game behind them.
    engine->Scenes().SetBuildList(
        {{"App Context",
          [](engine::Scene& scene) {
              engine::Node& root = scene.CreateRoot("AppRoot");
              root.AddComponent<Core::AppContext::AppRoot>();
              auto& screen = root.AddChild("LoadingScreen");
              // Written while the scene is being built, ahead of the first step in which the root
              // launches.
              screen.AddComponent<Core::AppContext::Loading::LoadingScreenView>().LoadOnStart = false;
          }},
         {"Next", [](engine::Scene& scene) { scene.CreateRoot("Next"); }}});
    engine->Scenes().LoadNow(0);
    auto* context = AppContext();
    ASSERT_NE(context, nullptr);
    // With LoadOnStart off nothing has subscribed to the signal, so the boot has no loading bar to
    // report to.
    EXPECT_EQ(context->Injection().Get<Core::Installers::PostInstallersSignal>()->ListenerCount(), 0u);
    engine->Step();
    EXPECT_EQ(LoadingScreen(), nullptr);
    engine->StepFrames(3);
    EXPECT_EQ(engine->Scenes().ActiveSceneIndex(), 1);
}

TEST_F(StartScenesTest, NoSceneAfterAppContext_LogsItAndStays) {
    // A list of one scene leaves no index 1 to go on to, so the boot ends with a log line and
    // stays at 0.
    engine->Scenes().SetBuildList({{"App Context", [](engine::Scene& scene) {
                                        scene.CreateRoot("AppRoot").AddComponent<Core::AppContext::AppRoot>();
                                    }}});
    engine->Scenes().LoadNow(0);
    engine->StepFrames(3);
    EXPECT_TRUE(log.Contains("[App Context] Next scene doesn't exist"));
    EXPECT_TRUE(log.ContainsPart("[CONTEXT] Launch time "));
    EXPECT_EQ(engine->Scenes().ActiveSceneIndex(), 0);
}

TEST_F(StartScenesTest, SecondAppContext_IsNotFirst_ErrorsAndDoesNotSurvive) {
    // Both scenes use the same builder. The root of the first survives the change, so loading the
    // second creates another while the first is still alive.
    auto appScene = [](engine::Scene& scene) {
        scene.CreateRoot("AppRoot").AddComponent<Core::AppContext::AppRoot>();
    };
    engine->Scenes().SetBuildList({{"First", appScene}, {"Second", appScene}});
    engine->Scenes().LoadNow(0);
    engine->StepFrames(3);  // the first one loads scene 1, whose AppContext is not first
    EXPECT_TRUE(log.Contains("AppContext must be initialized as first!"));
    // Looked up in the active scene and not the persistent one: the second root stays where it was
    // built and will go with its scene.
    EXPECT_NE(engine->Scenes().ActiveScene()->FindRoot("AppRoot"), nullptr) << "not moved to survive";
}

TEST_F(StartScenesTest, Providers_RelayApplicationEvents_AndRunRoutinesAcrossScenes) {
    engine->Scenes().LoadNow(0);
    auto& injection = AppContext()->Injection();
    auto events = injection.Get<Core::Utilities::IEngineEventsProvider>();
    auto routines = injection.Get<Core::Utilities::IRoutineProvider>();
    std::vector<std::string> seen;
    // Declared after seen, so it is destroyed first and the handlers don't outlast the list they
    // write to.
    engine::Connections connections;
    connections += events->OnApplicationPauseEvent([&](bool p) { seen.push_back(p ? "pause" : "resume"); });
    connections += events->OnApplicationFocusEvent([&](bool f) { seen.push_back(f ? "focus" : "blur"); });
    connections += events->OnApplicationQuitEvent([&] { seen.push_back("quit 1"); });
    connections += events->OnApplicationQuitEvent([&] { seen.push_back("quit 2"); });
    int ticks = 0;
    // The counter is passed as a parameter and not captured. The lambda is a temporary that dies
    // at the end of this statement while its coroutine goes on, so captures would dangle; the
    // reference parameter is bound to ticks, which lives until the test ends.
    routines->StartRoutine([](int& count) -> engine::Routine {
        while (true) {
            co_await engine::WaitSeconds{1};
            ++count;
        }
    }(ticks));

    // Raised with no step between them, so the order in seen is the order of these calls.
    engine->Application().RaisePause(true);
    engine->Application().RaiseFocus(false);
    engine->Application().RaiseFocus(true);
    engine->Application().RaisePause(false);
    engine->StepSeconds(3);  // scenes 1 and 2 replace scene 0 meanwhile
    EXPECT_EQ(engine->Scenes().ActiveSceneIndex(), 2);
    // One tick a second for 3 s, although the scene changed twice meanwhile; a routine tied to
    // scene 0 would have stopped early.
    EXPECT_EQ(ticks, 3);
    engine->Quit();
    // Both quit handlers run, in the order they subscribed.
    EXPECT_EQ(seen, (std::vector<std::string>{"pause", "blur", "focus", "resume", "quit 1", "quit 2"}));
}

}  // namespace

#include "game/model/GameDataModel.h"

namespace {

TEST_F(StartScenesTest, GameSceneLoadedAgain_GetsNewModels_WhichEveryContextThenSees) {
    engine->Scenes().LoadNow(0);
    engine->StepFrames(6);
    auto first = AppContext()->Injection().Get<Game::GameDataModel>();
    EXPECT_EQ(first->Money(), 10000.0f);
    // Watches the old model without owning it.
    std::weak_ptr<Game::GameDataModel> old = first;
    // Drops the test's own reference; while it was held, expired() below could not become true.
    first.reset();

    engine->Scenes().LoadScene(2);
    engine->StepFrames(2);
    // Asked of the application context again, which outlived the reload, to show that its lookup
    // now leads to the new scene's model.
    auto second = AppContext()->Injection().Get<Game::GameDataModel>();
    EXPECT_TRUE(old.expired()) << "the first game scene's model went with its binding";
    EXPECT_EQ(second->Money(), 10000.0f) << "and the new one was initialised from the save";
}

}  // namespace

#include "input/driver/PointerGestures.h"
#include "scene3d/Camera.h"
#include "scene3d/Transform.h"

namespace {

TEST_F(StartScenesTest, GameScene_DraggingOverThePlayAreaPansTheCamera) {
    engine->Scenes().LoadNow(0);
    engine->StepFrames(6);
    ASSERT_EQ(engine->Scenes().ActiveSceneIndex(), 2);
    engine::Camera* camera = engine::Camera::Main(*engine);
    ASSERT_NE(camera, nullptr) << "the game scene has its idle camera";
    // Copied by value, so it keeps the old position while the camera moves.
    const engine::Vec3 before = engine::Transform::Of(camera->GetNode())->Position();
    // Drags from x = 700 to x = 300 at a constant height, 400 pixels spread over 10 frames.
    auto answer =
        Core::Input::DriverDrag(*engine, {{"from", {700, 900}}, {"to", {300, 900}}, {"frames", 10}});
    ASSERT_EQ(answer["ok"], true) << answer.dump();
    // Further frames after the drag let the camera catch up before it is measured.
    engine->StepFrames(30);
    const engine::Vec3 after = engine::Transform::Of(camera->GetNode())->Position();
    // Checks the distance moved and not its direction, with a threshold that tiny drifts stay
    // below.
    EXPECT_GT(glm::length(after - before), 0.5f) << "a drag of 400 pixels moves the view";
}

}  // namespace
