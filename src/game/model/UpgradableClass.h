#pragma once
// UpgradableClass: the key record of one upgradable (module, kind, authored
// index), embedded in its definition and written into the save file.
//
// Keys compare by identity, not by their fields: the key of an upgradable is
// the UpgradableClass object inside its definition, and an UpgradableKey
// points at that object (keeping the definition alive). Two definitions with
// equal fields are two upgradables. Get a key from the definition:
// definition->Key().

#include <memory>

#include "game/model/ModuleType.h"
#include "game/model/UpgradableType.h"
#include "serial/JsonRecord.h"

namespace Game {

struct UpgradableClass {
    ModuleType module = ModuleType::NoModule;
    UpgradableType type = UpgradableType::NoUpgradable;
    int index = 0;

    static constexpr auto SavedFields() {
        return engine::Fields(engine::Field("module", &UpgradableClass::module),
                              engine::Field("type", &UpgradableClass::type),
                              engine::Field("index", &UpgradableClass::index));
    }
};

// Equality and hashing are those of the pointer: identity of the key object.
using UpgradableKey = std::shared_ptr<const UpgradableClass>;

}  // namespace Game
