/*
 * Turns the economy's models into a JSON record. FindGameModels fetches the data and balance
 * models from the newest context; its pointers need a null check before they are dereferenced for
 * DescribeGameState, which takes references. DescribeGameState gets its levels from
 * UpgradableLevels, so both index the same definition list.
 */
#include "game/model/GameState.h"

#include "game/model/BalanceModel.h"
#include "game/model/GameDataModel.h"
#include "inject/Context.h"
#include "inject/ContextRegistry.h"

namespace Game {

std::vector<int> UpgradableLevels(const GameDataModel& data, const BalanceModel& balance) {
    std::vector<int> levels;
    levels.reserve(data.UpgradableScriptableList.size());
    for (size_t i = 0; i < data.UpgradableScriptableList.size(); ++i) {
        const UpgradableDefinition& definition = data.UpgradableScriptableList[i];
        int level = definition->CurrentLevel;
        // A model's level wins over the loaded list, which buying does not update here. Where
        // there is no model and the saved list is too short, the authored level stays: with 5
        // definitions and 3 saved levels, that is indexes 3 and 4.
        if (auto model = balance.UpgradableModels.Find(definition->Key())) {
            level = model->currentLevel;
        } else if (data.loadedUpgradableLevels && i < data.loadedUpgradableLevels->size()) {
            level = (*data.loadedUpgradableLevels)[i];
        }
        levels.push_back(level);
    }
    return levels;
}

nlohmann::json DescribeGameState(const GameDataModel& data, const BalanceModel& balance) {
    const std::vector<int> current = UpgradableLevels(data, balance);
    nlohmann::json levels = nlohmann::json::array();
    for (size_t i = 0; i < current.size(); ++i) {
        const UpgradableClass& key = data.UpgradableScriptableList[i]->upgradableClass;
        levels.push_back({{"module", static_cast<int>(key.module)},
                          {"type", static_cast<int>(key.type)},
                          {"index", key.index},
                          {"level", current[i]}});
    }
    return {{"money", data.Money()}, {"shipLevel", data.ShipLevel}, {"levels", std::move(levels)}};
}

GameModels FindGameModels(engine::Engine& engine) {
    const auto& contexts = engine.Extension<engine::inject::ContextRegistry>().Contexts();
    if (contexts.empty()) {
        return {};
    }
    auto& injection = contexts.back()->Injection();
    GameModels models{injection.TryGet<GameDataModel>(), injection.TryGet<BalanceModel>()};
    // Both models or neither: if just one is found, the pair comes back empty, so testing either
    // pointer is enough.
    if (!models.data || !models.balance) {
        return {};
    }
    return models;
}

}  // namespace Game
