/*
 * Builds the live upgrade models from the data model's definitions and loaded levels, and answers
 * questions about them by module. Init needs the data model to be loaded already, since it reads
 * both lists from there. Afterwards the models hold the current levels, and the data model reads
 * them back when it saves.
 */
#include "game/model/BalanceModel.h"

#include <limits>

#include "game/model/GameDataModel.h"

namespace Game {

void BalanceModel::PostConstruct() {
    if (GDModel) {
        // Passed as a weak pointer, since this model already holds the data model by a shared one
        // and two shared pointers would keep each other alive.
        GDModel->SetBalanceModel(weak_from_this());
    }
}

void BalanceModel::Init() {
    UpgradableModelMap models;
    const auto& definitions = GDModel->UpgradableScriptableList;
    const std::vector<int> none;
    const std::vector<int>& levels =
        GDModel->loadedUpgradableLevels ? *GDModel->loadedUpgradableLevels : none;
    for (size_t i = 0; i < definitions.size(); ++i) {
        auto model = std::make_shared<UpgradableModel>();
        model->upgradableScriptable = definitions[i];
        // Levels belong to definitions by position, so both lists must keep the same order; a
        // definition past the end of the levels starts at its authored level.
        model->CalculateCurrentData(i < levels.size() ? levels[i] : definitions[i]->CurrentLevel);
        model->GDModel = GDModel;
        models.Add(definitions[i]->Key(), std::move(model));
    }
    // The old map stays in place until the new one is complete.
    UpgradableModels = std::move(models);
}

std::vector<std::shared_ptr<UpgradableModel>> BalanceModel::GetModelsByType(ModuleType module) const {
    std::vector<std::shared_ptr<UpgradableModel>> found;
    for (const auto& [key, model] : UpgradableModels) {
        if (key->module == module) {
            found.push_back(model);
        }
    }
    return found;
}

// An unbought model adds no steps but still counts in what is possible: three models with MaxLevel
// 5 at levels 3, 1 and 0 give 2 steps of 15 - 3 = 12, about 0.17.
float BalanceModel::GetModuleProgress(ModuleType module) const {
    int steps = 0;
    int maxLevels = 0;
    int count = 0;
    for (const auto& model : GetModelsByType(module)) {
        if (model->currentLevel > 0) {
            steps += model->currentLevel - 1;
        }
        maxLevels += model->upgradableScriptable->MaxLevel;
        ++count;
    }
    if (maxLevels - count == 0) {
        // The quotient's value without dividing by zero: 0 / 0 is not a
        // number, steps over no steps an infinity (which counts as complete).
        return steps == 0 ? std::numeric_limits<float>::quiet_NaN() : std::numeric_limits<float>::infinity();
    }
    return static_cast<float>(steps) / static_cast<float>(maxLevels - count);
}

}  // namespace Game
