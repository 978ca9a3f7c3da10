#include "content/Game.h"

#include <string>
#include <vector>

#include "content/GameMaterials.h"
#include "content/Scenes.h"
#include "core/Engine.h"
#include "core/Log.h"
#include "core/Node.h"
#include "core/Scene.h"
#include "framework/contexts/GameBindings.h"
#include "framework/contexts/GameContext.h"
#include "game/model/GameContextBindings.h"
#include "game/ui/InterfaceBindings.h"
#include "game/world/WorldBindings.h"
#include "inject/Context.h"
#include "inject/ContextRegistry.h"
#include "interface/GameWindows.h"
#include "scenarios/Scenarios.h"
#include "ui/EventSystem.h"

namespace content {

void InstallGame(engine::Engine& engine) {
    std::vector<engine::SceneDefinition> scenes = {
        {"App Context", BuildAppContextScene},
        {"Core", BuildCoreScene},
        {"Game", BuildGameScene},
    };
    for (engine::SceneDefinition& scenario : scenarios::ScenarioScenes()) {
        scenes.push_back(std::move(scenario));
    }
    engine.Scenes().SetBuildList(std::move(scenes));
    // The game's bindings from the bottom up: the economy, the world, the interface.
    auto& game = engine.Extension<Core::Contexts::GameContextSetup>();
    game.Install(std::make_shared<Game::GameContextBindings>());
    game.Install(std::make_shared<Game::WorldBindings>());
    game.Install(std::make_shared<Game::UI::InterfaceBindings>());
    engine.Extension<engine::MaterialKinds>().Install(GameMaterialKinds());
    ui::RegisterGameWindows(engine.GetResources());
    // Pointer events reach the interface from the first frame on.
    engine.Extension<engine::EventSystem>();
}

}  // namespace content

namespace content {

bool StartFinished(engine::Engine& engine) {
    for (engine::inject::Context* context : engine.Extension<engine::inject::ContextRegistry>().Contexts()) {
        if (dynamic_cast<Core::Contexts::GameContext*>(context) != nullptr && context->IsLaunched()) {
            return true;
        }
    }
    return false;
}

}  // namespace content
