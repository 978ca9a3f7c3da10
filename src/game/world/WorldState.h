#pragma once
// The world's part of the driver:
//   state: "world": {"form": 1..3 or null, "selected": {"module":M,"type":T} or null,
//                    "view": "upgrade" | "overview", "switching": bool, "morphing": bool}
//     form: the ship's form on show (null while none is, as during a morph);
//     selected: the upgradable object shown as selected, the most recently
//     selected one when a tap left another's marker on;
//     view: the view last switched to, switching while the switch camera
//     flies; morphing from a morph's start until its covers are gone (the
//     three only in a scene with a camera switch and a morph).
//   tap: the screen point of an upgradable's object, where the tap reaches it.

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/Handle.h"
#include "game/model/ModuleType.h"
#include "game/model/UpgradableType.h"
#include "math/Types.h"

namespace engine {
class Engine;
class Node;
}  // namespace engine

namespace Game {

class UpgradableView;

nlohmann::json DescribeWorldState(engine::Engine& engine);

// The upgradable objects of the active scene, shown or not. They live as
// long as the scene, so one who asks every frame keeps these.
std::vector<engine::Handle<UpgradableView>> UpgradableViewsInScene(engine::Engine& engine);
// Of these, the one "selected" describes; null when none is selected.
const UpgradableView* NewestSelected(const std::vector<engine::Handle<UpgradableView>>& views);

struct TapPoint {
    std::optional<engine::Vec2> point;  // pixels from the lower left
    std::string error;                  // why there is none
};

// A point on the screen where a tap reaches the object of the upgradable of
// that module and type in the active scene: a ray from the main camera
// through it meets that object's collider before any other pickable one.
// The centre of its collider's box first, then points around it. None (with
// the reason) when there is no such object, it is not shown, it is off the
// screen or covered everywhere.
TapPoint UpgradableTapPoint(engine::Engine& engine, ModuleType module, UpgradableType type);
// The same for any node with a box collider (a chest, a pile).
TapPoint TapPointOf(engine::Engine& engine, const engine::Node& node);

}  // namespace Game
