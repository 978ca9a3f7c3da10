#pragma once
// ModuleType: which ship form an upgradable belongs to; one module per form.

namespace Game {

enum class ModuleType : int { NoModule = 0, FirstShip = 1, SecondShip = 2, ThirdShip = 3 };

}  // namespace Game
