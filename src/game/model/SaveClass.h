#pragma once
// SaveClass: the record of the game's save file "SaveData.data":
// {"savedMoney":10000.0,"upgradableLevelsKey":[{"module":1,"type":1,"index":0},...],
//  "upgradableLevelsVal":[3,...],"shipLevel":1}
// Levels go to definitions by position; the keys are written for reference
// and never read back.

#include <optional>
#include <vector>

#include "game/model/UpgradableClass.h"
#include "serial/JsonRecord.h"

namespace Game {

struct SaveClass {
    float savedMoney = 0;
    std::optional<std::vector<UpgradableClass>> upgradableLevelsKey;
    std::optional<std::vector<int>> upgradableLevelsVal;
    int shipLevel = 0;

    static constexpr auto SavedFields() {
        return engine::Fields(engine::Field("savedMoney", &SaveClass::savedMoney),
                              engine::Field("upgradableLevelsKey", &SaveClass::upgradableLevelsKey),
                              engine::Field("upgradableLevelsVal", &SaveClass::upgradableLevelsVal),
                              engine::Field("shipLevel", &SaveClass::shipLevel));
    }
};

}  // namespace Game
