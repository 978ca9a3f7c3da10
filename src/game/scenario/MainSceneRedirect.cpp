/*
 * Logs the build index of the scene it wakes in and requests the main scene at once.
 */
#include "game/scenario/MainSceneRedirect.h"

#include <string>

#include "core/Engine.h"
#include "core/Log.h"
#include "core/Node.h"
#include "core/Scene.h"
#include "game/scenario/ScenarioScenes.h"

namespace Game {

void MainSceneRedirect::Awake() {
    const engine::Scene* scene = GetNode().GetScene();
    // The log shows -1 when the node belongs to no scene.
    engine::Log::Info("Scene " + std::to_string(scene != nullptr ? scene->BuildIndex() : -1) +
                      " has nothing to show: back to the main scene");
    GetEngine().Scenes().LoadScene(MainSceneIndex);
}

}  // namespace Game
