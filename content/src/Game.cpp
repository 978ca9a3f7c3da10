/*
 * Fills an engine with the game's scenes, bindings, materials and windows, and tells when the
 * start walk has ended. InstallGame hands over the scene list first, then adds binding groups to
 * the shared GameContextSetup extension, and last registers resources and the event system. The
 * cheat parts depend on the installed flag of CheatsSetup, which the App Context scene's builder
 * reads too. StartFinished changes nothing and can be asked at any time.
 */
#include "content/Game.h"

#include <string>
#include <vector>

#include "cheats/CheatScreenTemplates.h"
#include "cheats/wiring/CheatsSetup.h"
#include "cheats/wiring/binding/CheatSettings.h"
#include "content/GameMaterials.h"
#include "content/Scenes.h"
#include "core/Engine.h"
#include "core/Log.h"
#include "core/Node.h"
#include "core/Scene.h"
#include "framework/contexts/GameBindings.h"
#include "framework/contexts/GameContext.h"
#include "game/audio/AudioBindings.h"
#include "game/audio/SoundControls.h"
#include "game/cheats/GameCheatsBindings.h"
#include "game/cheats/GameCheatsService.h"
#include "game/cheats/SoundCheatsService.h"
#include "game/chests/ChestBindings.h"
#include "game/hud/HudBindings.h"
#include "game/model/GameContextBindings.h"
#include "game/tutorial/TutorialBindings.h"
#include "game/ui/InterfaceBindings.h"
#include "game/world/WorldBindings.h"
#include "inject/Context.h"
#include "inject/ContextRegistry.h"
#include "interface/GameWindows.h"
#include "interface/PopupWindows.h"
#include "scenarios/Scenarios.h"
#include "ui/EventSystem.h"

namespace content {

void InstallGame(engine::Engine& engine) {
    std::vector<engine::SceneDefinition> scenes = {
        {"App Context", BuildAppContextScene},
        {"Core", BuildCoreScene},
        {"Game", BuildGameScene},
    };
    // Appended after the three fixed scenes, so the first scenario gets index 3 and the game scene
    // keeps index 2, the value of GameScene. Putting a scene in front would shift that index.
    for (engine::SceneDefinition& scenario : scenarios::ScenarioScenes()) {
        scenes.push_back(std::move(scenario));
    }
    engine.Scenes().SetBuildList(std::move(scenes));
    // The game's bindings from the bottom up: the economy, the world, the interface.
    auto& game = engine.Extension<Core::Contexts::GameContextSetup>();
    game.Install(std::make_shared<Game::GameContextBindings>());
    game.Install(std::make_shared<Game::WorldBindings>());
    game.Install(std::make_shared<Game::ChestBindings>());
    game.Install(std::make_shared<Game::HudBindings>());
    game.Install(std::make_shared<Game::UI::InterfaceBindings>());
    game.Install(std::make_shared<Game::Tutorial::TutorialBindings>());
    // The sound hears the others' signals; the stored volumes hold from the start.
    game.Install(std::make_shared<Game::Audio::AudioBindings>());
    engine.Extension<Game::Audio::SoundControls>();
    // The cheat menu, where this build has one (see cheats::CheatsSetup).
    auto& cheats = engine.Extension<::cheats::CheatsSetup>();
    // The flag has to be settled before this call: it is read once here, and setting it later
    // would leave the cheat classes, bindings and templates out.
    if (cheats.installed) {
        cheats.classes.Add<::cheats::binding::CheatSettings>()
            .Add<Game::GameCheatsService>()
            .Add<Game::SoundCheatsService>();
        game.Install(std::make_shared<Game::GameCheatsBindings>());
        content::cheats::RegisterCheatScreenTemplates(engine.GetResources());
    }
    engine.Extension<engine::MaterialKinds>().Install(GameMaterialKinds());
    ui::RegisterGameWindows(engine.GetResources());
    ui::RegisterPopupWindows(engine);
    // Pointer events reach the interface from the first frame on.
    engine.Extension<engine::EventSystem>();
}

}  // namespace content

namespace content {

bool StartFinished(engine::Engine& engine) {
    // The contexts share one registry, so the cast picks out the game's. Without a GameContext, or
    // with one that has not launched, the loop runs to its end and the answer is false.
    for (engine::inject::Context* context : engine.Extension<engine::inject::ContextRegistry>().Contexts()) {
        if (dynamic_cast<Core::Contexts::GameContext*>(context) != nullptr && context->IsLaunched()) {
            return true;
        }
    }
    return false;
}

}  // namespace content
