/*
 * Names the scenario scenes in build order, each with the function that builds it, and builds the
 * empty one, whose root holds nothing but the redirect.
 */
#include "scenarios/Scenarios.h"

#include "core/Node.h"
#include "core/Scene.h"
#include "game/scenario/MainSceneRedirect.h"

namespace content::scenarios {

void BuildEmptyScene(engine::Scene& scene) {
    scene.CreateRoot("Scene3").AddComponent<Game::MainSceneRedirect>();
}

std::vector<engine::SceneDefinition> ScenarioScenes() {
    // Entry order is build order, so adding in the middle shifts later indices.
    return {
        {"Scene3", BuildEmptyScene},
        {"Battle", BuildBattleScene},
        {"Siege", BuildSiegeScene},
        {"Trade", BuildTradeScene},
        {"Castle Destruction", BuildCastleDestructionScene},
        {"Finger Track", BuildFingerTrackScene},
        {"Ship Destruction", BuildShipDestructionScene},
        {"Ships Formation", BuildShipsFormationScene},
    };
}

}  // namespace content::scenarios
