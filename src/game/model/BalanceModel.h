#pragma once
// BalanceModel: one UpgradableModel per definition of the game data model,
// at the loaded levels, and the per-module progress. Rebuilt only by Init
// (at the game context's start and on reset).

#include <memory>
#include <vector>

#include "framework/Model.h"
#include "game/model/ModuleType.h"
#include "game/model/UpgradableModelMap.h"
#include "inject/Injector.h"

namespace Game {

class GameDataModel;

class BalanceModel : public Core::Model, public std::enable_shared_from_this<BalanceModel> {
  public:
    std::shared_ptr<GameDataModel> GDModel;
    UpgradableModelMap UpgradableModels;

    void Inject(engine::inject::Injector& in) { in(GDModel); }
    // Introduces itself to its game data model, which saves levels from it.
    void PostConstruct();

    // A new map: for each definition in order, a model at its loaded level.
    void Init();
    int GetCurrentLevel(const UpgradableKey& key) const { return UpgradableModels.At(key).currentLevel; }
    bool GetBoughtState(const UpgradableKey& key) const { return UpgradableModels.At(key).currentLevel > 0; }
    // The module's models in definition order (a new list).
    std::vector<std::shared_ptr<UpgradableModel>> GetModelsByType(ModuleType module) const;
    // Upgrade steps taken over steps possible: the sum of (level - 1) over
    // the bought models divided by the sum of (MaxLevel - 1) over all of them.
    // 0 while all are at level 0 or 1, exactly 1 when all are at their
    // maximum. When the maxima leave no steps (no models, all maxima 1, or a
    // MaxLevel 0 model beside others): not-a-number if no step was taken
    // (never complete), else an infinity (complete).
    float GetModuleProgress(ModuleType module) const;
};

}  // namespace Game
