#pragma once
// UpgradableModel: the state of one upgradable: its level (0 = not bought),
// the price of the next upgrade step and its income factor. Prices and
// incomes are reached by repeated single-precision steps, so a loaded level
// gives exactly the values that playing up to it gave.

#include <functional>
#include <memory>

#include "core/Event.h"
#include "framework/Model.h"
#include "game/model/UpgradableScriptable.h"

namespace Game {

class GameDataModel;

class UpgradableModel : public Core::Model {
  public:
    std::shared_ptr<GameDataModel> GDModel;  // whose money pays
    UpgradableDefinition upgradableScriptable;
    float currentUpgradeCost = 0;
    int currentLevel = 0;
    float currentIncome = 0;  // at level 0 the level-1 factor

    // Raised with the new level after an upgrade step.
    [[nodiscard]] engine::Connection OnUpgrade(std::function<void(int)> listener) {
        return _onUpgrade.Connect(std::move(listener));
    }
    [[nodiscard]] engine::Connection OnBuy(std::function<void()> listener) {
        return _onBuy.Connect(std::move(listener));
    }

    // Level, price and income for a level, without events.
    void CalculateCurrentData(int level);
    // Buys (level 0) or upgrades when the money suffices (equal is enough)
    // and the maximum is not reached: the money changes first, then OnBuy or
    // OnUpgrade. Otherwise nothing happens.
    void TryBuyUpgrade();
    // One upgrade step without payment; nothing at the maximum.
    void GetNextLevel();
    bool IsBought() const { return currentLevel > 0; }
    // BuyCost before buying, else the next step's price.
    float CurrentPrice() const;

  private:
    engine::Event<int> _onUpgrade;
    engine::Event<> _onBuy;
};

}  // namespace Game
