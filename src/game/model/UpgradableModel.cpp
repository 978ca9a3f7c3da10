/*
 * Works out an upgradable's price and income by level and spends money on it. CalculateCurrentData
 * sets a level directly, while TryBuyUpgrade pays through the game data model and moves one level
 * on, through GetNextLevel once bought.
 */
#include "game/model/UpgradableModel.h"

#include "game/model/GameDataModel.h"

namespace Game {

void UpgradableModel::CalculateCurrentData(int level) {
    currentLevel = level;
    currentUpgradeCost = upgradableScriptable->UpgradeCost;
    currentIncome = upgradableScriptable->PassiveEarn;
    // Level 3 with the default values takes two steps: cost 50, 57.5, 66.125 and income 1, 1.15,
    // 1.3. Levels 0 and 1 take none.
    for (int i = 1; i < level; ++i) {
        currentUpgradeCost *= upgradableScriptable->UpgradeCostFactor;
        currentIncome += upgradableScriptable->PassiveEarnFactor;
    }
}

float UpgradableModel::CurrentPrice() const {
    return currentLevel <= 0 ? upgradableScriptable->BuyCost : currentUpgradeCost;
}

void UpgradableModel::TryBuyUpgrade() {
    const float price = CurrentPrice();
    if (GDModel->Money() < price) {
        return;
    }
    if (currentLevel >= upgradableScriptable->MaxLevel) {
        return;
    }
    GDModel->SetMoney(GDModel->Money() - price);
    if (currentLevel >= 1) {
        GetNextLevel();
    } else {
        // Cost and income need no step here, since CalculateCurrentData gives levels 0 and 1 the
        // same values.
        currentLevel = 1;
        _onBuy.Dispatch();
    }
}

void UpgradableModel::GetNextLevel() {
    if (currentLevel >= upgradableScriptable->MaxLevel) {
        return;
    }
    ++currentLevel;
    currentUpgradeCost *= upgradableScriptable->UpgradeCostFactor;
    currentIncome += upgradableScriptable->PassiveEarnFactor;
    _onUpgrade.Dispatch(currentLevel);
}

}  // namespace Game
