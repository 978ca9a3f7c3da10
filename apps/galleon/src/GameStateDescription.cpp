/*
 * Fills JSON objects from the models that FindGameModels returns; without them AddGameState leaves
 * its argument untouched, and DescribeCheckpointState still reports "windows".
 */
#include "GameStateDescription.h"

#include "WindowsPackage/impl/WindowsState.h"
#include "core/Engine.h"
#include "game/model/BalanceModel.h"
#include "game/model/GameDataModel.h"
#include "game/model/GameState.h"

namespace galleon {

void AddGameState(engine::Engine& engine, nlohmann::json& state) {
    if (Game::GameModels models = Game::FindGameModels(engine); models.data) {
        // update replaces fields of the same name already in the answer and keeps the others.
        state.update(Game::DescribeGameState(*models.data, *models.balance));
    }
}

nlohmann::json DescribeCheckpointState(engine::Engine& engine) {
    nlohmann::json state = nlohmann::json::object();
    if (Game::GameModels models = Game::FindGameModels(engine); models.data) {
        state["money"] = models.data->Money();
        state["shipLevel"] = models.data->ShipLevel;
        state["levels"] = Game::UpgradableLevels(*models.data, *models.balance);
    }
    state["windows"] = WindowsPackage::DescribeWindowsState(engine);
    return state;
}

}  // namespace galleon
