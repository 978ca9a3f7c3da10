#pragma once
// UpgradableScriptable: the authored definition of one upgradable, read from
// a JSON file under the resource folder "ScriptableObjects" (see
// UpgradableScriptableAssets). The member defaults are those of a new asset.
// Definitions are shared and never changed after loading.

#include <memory>
#include <string>

#include "game/model/UpgradableClass.h"
#include "serial/JsonRecord.h"

namespace Game {

struct UpgradableScriptable : std::enable_shared_from_this<UpgradableScriptable> {
    UpgradableClass upgradableClass;
    std::string TypeTitle;
    std::string Description;
    std::string ModuleTitle;
    float PassiveEarn = 1.0f;         // income factor at level 1
    float PassiveEarnFactor = 0.15f;  // added to the factor per level above 1
    float BuyCost = 500.0f;           // level 0 to 1
    float UpgradeCost = 50.0f;        // level 1 to 2
    float UpgradeCostFactor = 1.15f;  // each further step costs this much times the previous one
    int CurrentLevel = 0;             // level at a new game and after a reset
    int MaxLevel = 20;
    bool isBought = false;  // not consulted: bought means level above 0
    std::string MainImage;  // resource path of the picture; empty for none

    // The identity key of this definition; the definition must be owned by a
    // shared pointer (as every loaded one is).
    UpgradableKey Key() const { return UpgradableKey(shared_from_this(), &upgradableClass); }

    static constexpr auto SavedFields() {
        using U = UpgradableScriptable;
        return engine::Fields(
            engine::Field("upgradableClass", &U::upgradableClass), engine::Field("TypeTitle", &U::TypeTitle),
            engine::Field("Description", &U::Description), engine::Field("ModuleTitle", &U::ModuleTitle),
            engine::Field("PassiveEarn", &U::PassiveEarn),
            engine::Field("PassiveEarnFactor", &U::PassiveEarnFactor), engine::Field("BuyCost", &U::BuyCost),
            engine::Field("UpgradeCost", &U::UpgradeCost),
            engine::Field("UpgradeCostFactor", &U::UpgradeCostFactor),
            engine::Field("CurrentLevel", &U::CurrentLevel), engine::Field("MaxLevel", &U::MaxLevel),
            engine::Field("isBought", &U::isBought), engine::Field("MainImage", &U::MainImage));
    }
};

using UpgradableDefinition = std::shared_ptr<const UpgradableScriptable>;

}  // namespace Game
