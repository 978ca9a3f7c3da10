#pragma once
// The game scene in miniature, started the way the game starts it: the App
// Context scene (its context with the save package), the core scene and the
// game scene, whose GameContext takes the game's real bindings (the economy's
// and the world's parts). The game scene holds the pointer catcher, a
// perspective idle camera rig and what the test builds under "World", which
// carries the decorations' manager. An installer of the test stands in for
// the two things above the world: the window package's OpenWindowSignal and
// the interface's panel request maker.
//
// (Its sources keep clips and fingers apart: the keyframe template and the
// input's key enumeration are both engine::Key, so no file can see both.)
//
// Definitions are files the test writes; a test object is
//
//   <name>       UpgradableView, a 2 m box collider
//     Room       the unlockable, Lock, Selection, Focus (2 m in front, on the ground)
//     Decor.<L>  a hidden decoration of appear level L whose clip counts its plays

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "WindowsPackage/api/WindowSignals.h"
#include "camera/IIdleCameraBehaviour.h"
#include "camera/IdleCameraBehaviour.h"
#include "camera/IdleCameraInstaller.h"
#include "camera/IdleCameraModel.h"
#include "camera/IdleCameraRig.h"
#include "core/Log.h"
#include "core/Node.h"
#include "core/Scene.h"
#include "framework/Installer.h"
#include "framework/contexts/AppContext.h"
#include "framework/contexts/CoreContext.h"
#include "framework/contexts/GameBindings.h"
#include "framework/contexts/GameContext.h"
#include "framework/save/SavePackageInstaller.h"
#include "game/model/BalanceModel.h"
#include "game/model/GameContextBindings.h"
#include "game/model/GameDataModel.h"
#include "game/model/UpgradableScriptableAssets.h"
#include "game/world/IUpgradeUIRequests.h"
#include "game/world/UpgradableEnvManager.h"
#include "game/world/UpgradableEnvParentView.h"
#include "game/world/UpgradableView.h"
#include "game/world/WorldBindings.h"
#include "game/world/WorldSignals.h"
#include "inject/Context.h"
#include "input/EventCatcherInstaller.h"
#include "input/PlayAreaCatcher.h"
#include "scene3d/Camera.h"
#include "scene3d/Collider.h"
#include "scene3d/Transform.h"
#include "support/TempFolder.h"
#include "support/TestEngine.h"

namespace world_test {

// The panel the test's maker asks for.
class PanelWindow {};
class PanelOptions : public WindowsPackage::WindowOptions {};
class TestPanelRequests : public Game::IUpgradeUIRequests {
  public:
    WindowsPackage::OpenWindowRequestPtr NewRequest() const override {
        return WindowsPackage::OpenWindowRequest::Of<PanelWindow>(std::make_shared<PanelOptions>());
    }
};

class AboveTheWorldInstaller : public Core::Installers::Installer {
  public:
    std::optional<Core::Installers::CommandTypes> BootSequenceCommands() const override {
        return std::nullopt;
    }

  protected:
    void MapInjections() override {
        InjectionBinder().Bind<WindowsPackage::OpenWindowSignal>().AsSingle();
        InjectionBinder().Bind<Game::IUpgradeUIRequests>().To<TestPanelRequests>().AsSingle();
    }
};

template <class I>
void AddInstaller(Core::Installers::InstallerContextView& root, const char* name) {
    root.Installers.emplace_back(&root.GetNode().AddChild(name).AddComponent<I>());
}

struct Definition {
    std::string path;  // under ScriptableObjects/
    std::string module = "FirstShip";
    std::string type = "CaptainsCabin";
    int currentLevel = 0;
    float passiveEarn = 1;
    int maxLevel = 20;
};

struct WorldFixture : ::testing::Test {
    // Which of the nodes are active themselves, in order.
    static std::vector<bool> ActiveOf(const std::vector<engine::Handle<engine::Node>>& nodes) {
        std::vector<bool> active;
        for (const auto& node : nodes) {
            active.push_back(node->ActiveSelf());
        }
        return active;
    }
    // Three forms, only the one at the level on.
    static std::vector<bool> Only(int level) {
        std::vector<bool> only(3, false);
        only[static_cast<size_t>(level)] = true;
        return only;
    }

    engine::CaptureLog log;
    testing_support::TempFolder resources;
    testing_support::TestEngine engine{resources.Path()};
    engine::Node* gameRoot = nullptr;
    Core::Camera::IdleCameraRig rig;
    // Plays of each decoration's clip, by the decoration's path.
    std::map<std::string, int> plays;
    // Parts of the game's bindings beyond the economy's and the world's.
    std::vector<std::shared_ptr<Core::Contexts::IGameContextBindings>> moreBindings;

    void Write(const Definition& d) {
        const auto file = resources.Path() / "ScriptableObjects" / (d.path + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << R"({"upgradableClass":{"module":")" << d.module << R"(","type":")" << d.type
                            << R"(","index":0},"TypeTitle":")" << d.path << R"(","CurrentLevel":)"
                            << d.currentLevel << R"(,"PassiveEarn":)" << d.passiveEarn << R"(,"MaxLevel":)"
                            << d.maxLevel << "}";
    }

    Game::UpgradableDefinition Load(const std::string& path) {
        return engine->Extension<Game::UpgradableScriptableAssets>().Load("ScriptableObjects/" + path);
    }

    // Boots the three scenes; build fills "World" (with its manager) in the game scene.
    void Boot(const std::function<void(engine::Node& world)>& build) {
        engine::Engine& e = *engine;
        auto& setup = e.Extension<Core::Contexts::GameContextSetup>();
        setup.Install(std::make_shared<Game::GameContextBindings>());
        setup.Install(std::make_shared<Game::WorldBindings>());
        for (const auto& bindings : moreBindings) {
            setup.Install(bindings);
        }
        e.Scenes().SetBuildList({
            {"App",
             [](engine::Scene& scene) {
                 auto& root = scene.CreateRoot("AppRoot").AddComponent<Core::AppContext::AppRoot>();
                 AddInstaller<Core::Saves::SavePackageInstaller>(root, "SavePackageInstaller");
             }},
            {"Core",
             [](engine::Scene& scene) {
                 scene.CreateRoot("CoreRoot").AddComponent<Core::Contexts::CoreRoot>();
             }},
            {"Game",
             [this, build](engine::Scene& scene) {
                 gameRoot = &scene.CreateRoot("GameRoot");
                 auto& root = gameRoot->AddComponent<Core::Contexts::GameRoot>();
                 AddInstaller<Core::Input::EventCatcherInstaller>(root, "EventCatcherInstaller");
                 AddInstaller<Core::Camera::IdleCameraInstaller>(root, "IdleCameraInstaller");
                 AddInstaller<AboveTheWorldInstaller>(root, "AboveTheWorldInstaller");
                 Core::Input::AddPlayAreaCatcher(*gameRoot);
                 engine::Node& world = gameRoot->AddChild("World");
                 engine::Transform::Ensure(world);
                 world.AddComponent<Game::UpgradableEnvManager>();
                 build(world);
                 rig = Core::Camera::BuildIdleCameraRig(
                     *gameRoot, {.perspective = true, .pitch = 40, .sizeX = 200, .sizeZ = 200});
             }},
        });
        e.Scenes().LoadNow(0);
        for (int frame = 0; frame < 30 && !GameLaunched(); ++frame) {
            e.Step();
        }
        ASSERT_TRUE(GameLaunched()) << "the start walk did not reach a launched game context";
        e.Step();  // every object's first frame
    }

    bool GameLaunched() {
        engine::inject::Context* context =
            gameRoot != nullptr ? gameRoot->GetComponent<Core::Contexts::GameRoot>()->GetContext() : nullptr;
        return context != nullptr && context->IsLaunched();
    }

    template <class T>
    std::shared_ptr<T> Get() {
        return gameRoot->GetComponent<Core::Contexts::GameRoot>()->GetContext()->Injection().Get<T>();
    }
    // A save file as the game writes it, read when the game scene starts.
    void WriteSave(const std::vector<int>& levels, int shipLevel) {
        const auto file = engine.Folder().Path() / "persistent" / "Saves" / "SaveData.data";
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << nlohmann::json{
            {"savedMoney", 10000},
            {"upgradableLevelsKey", nlohmann::json::array()},
            {"upgradableLevelsVal", levels},
            {"shipLevel",
             shipLevel}}.dump();
    }
    Game::UpgradableModel& Model(const Game::UpgradableDefinition& definition) {
        return Get<Game::BalanceModel>()->UpgradableModels.At(definition->Key());
    }

    // An upgradable object at a place, with decorations of the given appear levels.
    engine::Node& AddObject(engine::Node& parent, const std::string& name,
                            Game::UpgradableDefinition definition, engine::Vec3 at,
                            const std::vector<int>& decorationLevels = {}) {
        engine::Node& node = parent.AddChild(name);
        engine::Transform::Ensure(node).SetLocalPosition(at);
        node.AddComponent<engine::BoxCollider>(engine::Vec3(2), engine::Vec3(0, 1, 0));
        auto& view = node.AddComponent<Game::UpgradableView>();
        view.upgradableScriptable = definition;
        view.unlockableEnv.emplace_back(&node.AddChild("Room"));
        view.unlockableEnv.emplace_back(nullptr);  // an empty entry is skipped
        view.lockSprite = &node.AddChild("Lock");
        view.selectionSprite = &node.AddChild("Selection");
        engine::Node& focus = node.AddChild("Focus");
        engine::Transform::Ensure(focus).SetLocalPosition({0, 0, -2});
        view.focusPoint = &focus;
        view.zoomDistance = 25;
        for (int level : decorationLevels) {
            AddDecoration(node, definition, level);
        }
        return node;
    }

    // A hidden decoration whose clip counts its plays in `plays`.
    engine::Node& AddDecoration(engine::Node& parent, Game::UpgradableDefinition definition, int level);

    std::vector<bool> Shown(const engine::Node& object, const std::vector<int>& levels) {
        std::vector<bool> shown;
        for (int level : levels) {
            shown.push_back(object.Find("Decor." + std::to_string(level))->ActiveSelf());
        }
        return shown;
    }
    std::vector<int> Plays(const engine::Node& object, const std::vector<int>& levels) {
        std::vector<int> counts;
        for (int level : levels) {
            counts.push_back(plays[object.Find("Decor." + std::to_string(level))->Path()]);
        }
        return counts;
    }
    static bool Active(const engine::Node& object, const char* child) {
        return object.Find(child)->ActiveSelf();
    }

    // A tap on the object's collider centre through the pointer catcher: a
    // finger down for one frame, then up for one.
    void Tap(const engine::Node& object);
    void Seconds(double seconds) { engine->StepSeconds(seconds); }
    double Now() { return engine->GetTime().time; }
};

}  // namespace world_test
