/*
 * Boots the whole game on a test engine and gives tests a way to act on it and read it back. The
 * order matters: the constructor moves the working directory, WriteSave puts a save in the
 * engine's own folder, and Boot loads it. Only after Boot can the context, the views and the
 * signals be reached, since those are looked up afresh in the running game on each call. Taps pass
 * through the input extension and advance frames themselves.
 */
#include "GameScreen.h"

#include <fstream>

#include "WindowsPackage/api/WindowSignals.h"
#include "WindowsPackage/impl/WindowsState.h"
#include "content/Game.h"
#include "core/Scene.h"
#include "framework/contexts/GameContext.h"
#include "game/model/UpgradableSignals.h"
#include "game/tutorial/TutorialSwitch.h"
#include "game/world/IUpgradeUIRequests.h"
#include "inject/ContextRegistry.h"
#include "rawinput/Input.h"
#include "sdk_standins/BindSdkStandIns.h"
#include "ui/RectTransform.h"

namespace ui_test {

// The working directory belongs to the whole process. The old one is stored before the body
// changes it, and screens that overlap must be destroyed in reverse order to restore it properly.
GameScreen::GameScreen(uint32_t seed)
    : engine(std::filesystem::path(GALLEON_ASSETS_DIR) / "Resources", seed),
      _previousDirectory(std::filesystem::current_path()) {
    // The window registry file is read relative to the working directory.
    std::filesystem::current_path(GALLEON_ASSETS_DIR);
}

// This body runs before the members are destroyed, so the engine is torn down with the old
// directory already back.
GameScreen::~GameScreen() {
    std::filesystem::current_path(_previousDirectory);
}

void GameScreen::WriteSave(float money, int shipLevel, const std::vector<int>& levels) {
    const std::filesystem::path file = engine.Folder() / "persistent" / "Saves" / "SaveData.data";
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file);
    // An empty list becomes 21 zeros, one for each of 7 room types on 3 ships. Any other list is
    // written as given, so it needs all 21 entries in definition order.
    const std::vector<int> written = levels.empty() ? std::vector<int>(21, 0) : levels;
    out << "{\"savedMoney\":" << money << ",\"shipLevel\":" << shipLevel << ",\"upgradableLevelsVal\":[";
    for (size_t i = 0; i < written.size(); ++i) {
        out << (i > 0 ? "," : "") << written[i];
    }
    out << "]}";
}

void GameScreen::Boot() {
    engine::BindSdkStandIns(*engine);
    content::InstallGame(*engine);
    // The panel's tests play without the first-session tutorial.
    engine->Extension<Game::Tutorial::TutorialSwitch>().SetEnabled(false);
    engine->Scenes().LoadNow(0);
    // The limit of 600 frames keeps a start that never finishes from hanging the test. Boot itself
    // does not report that case.
    for (int frame = 0; frame < 600 && !content::StartFinished(*engine); ++frame) {
        engine->Step();
    }
    Seconds(0.5);  // the counter's show animation
}

engine::inject::Context& GameScreen::GameContext() {
    for (engine::inject::Context* context : engine->Extension<engine::inject::ContextRegistry>().Contexts()) {
        if (dynamic_cast<Core::Contexts::GameContext*>(context) != nullptr) {
            return *context;
        }
    }
    throw std::logic_error("no game context: did Boot reach the game scene?");
}

Game::UpgradableKey GameScreen::Key(Game::ModuleType module, size_t index) {
    return Balance().GetModelsByType(module).at(index)->upgradableScriptable->Key();
}

void GameScreen::FocusAndShow(const Game::UpgradableKey& key) {
    Get<WindowsPackage::OpenWindowSignal>()->Dispatch(Get<Game::IUpgradeUIRequests>()->NewRequest());
    Get<Game::SendUpgradableToUISignal>()->Dispatch(key);
    Seconds(0.5);
}

std::string GameScreen::Shown(const char* layer) {
    // The state is const, so layer must be a key it holds: the json operator[] does not handle an
    // absent key there. A layer with no window is null and gives "".
    const nlohmann::json state = WindowsPackage::DescribeWindowsState(*engine);
    return state[layer].is_null() ? "" : state[layer].get<std::string>();
}

Game::UI::MoneyCounterUIView& GameScreen::Counter() {
    auto* counter = engine->Scenes()
                        .ActiveScene()
                        ->FindRoot("GameRoot")
                        ->GetComponentInChildren<Game::UI::MoneyCounterUIView>(true);
    if (counter == nullptr) {
        throw std::logic_error("no money counter in the game scene");
    }
    return *counter;
}

Game::UI::UpgradeUIView& GameScreen::Panel() {
    auto* panel = engine->Scenes()
                      .ActiveScene()
                      ->FindRoot("GameRoot")
                      ->GetComponentInChildren<Game::UI::UpgradeUIView>(true);
    if (panel == nullptr) {
        throw std::logic_error("no upgrade panel in the game scene");
    }
    return *panel;
}

void GameScreen::Tap(engine::Vec2 point) {
    auto& input = engine->Extension<engine::Input>();
    input.TouchDown(0, point);
    // The frame between down and up lets the game see the touch held before it is released.
    engine->Step();
    input.TouchUp(0);
    engine->StepFrames(2);
}

void GameScreen::TapOn(engine::Node& node) {
    Tap(node.GetComponent<engine::RectTransform>()->ScreenRect().Center());
}

}  // namespace ui_test
