#include "game/world/ShipMoverView.h"

#include <algorithm>

#include "core/Engine.h"
#include "math/Rotation.h"
#include "scene3d/Transform.h"

namespace Game {

void ShipMoverView::Update() {
    engine::Node* moved = t.Get();
    if (moved == nullptr) {
        return;
    }
    engine::Transform& at = engine::Transform::Ensure(*moved);
    // A step towards a point 10 units off never passes it.
    const float step = std::min(s * GetEngine().GetTime().deltaTime, 10.0f);
    at.SetPosition(at.Position() + engine::Axis::Right * step);
}

}  // namespace Game
