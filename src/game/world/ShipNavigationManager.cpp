/*
 * Steps an index through the waypoints and hands the follower each one's position as its
 * destination. Update decides when the index moves on, and Aim passes the position once per
 * change, so a waypoint that moves afterwards is not tracked.
 */
#include "game/world/ShipNavigationManager.h"

#include "scene3d/Transform.h"

namespace Game {

namespace {
engine::Vec3 PositionOf(const engine::Node& node) {
    const engine::Transform* at = engine::Transform::Of(node);
    return at != nullptr ? at->Position() : engine::Vec3(0);
}
}  // namespace

void ShipNavigationManager::Start() {
    _currentPositionId = 0;
    Aim();
}

void ShipNavigationManager::Update() {
    ShipFollower* follower = ship.Get();
    const auto count = static_cast<int>(positions.size());
    if (follower == nullptr || _currentPositionId >= count) {
        return;
    }
    const engine::Node* waypoint = positions[static_cast<size_t>(_currentPositionId)].Get();
    // A waypoint that is gone never counts as reached, so the index stays on it.
    if (waypoint == nullptr ||
        glm::distance(PositionOf(follower->GetNode()), PositionOf(*waypoint)) >= ReachedDistance) {
        return;
    }
    if (_currentPositionId + 1 < count) {
        ++_currentPositionId;
    } else if (loop) {
        // With three waypoints the index runs 0, 1, 2, 0; without loop it stays at 2 and Aim is
        // not called again.
        _currentPositionId = 0;
    } else {
        return;
    }
    Aim();
}

void ShipNavigationManager::Aim() {
    ShipFollower* follower = ship.Get();
    if (follower == nullptr || _currentPositionId >= static_cast<int>(positions.size())) {
        return;
    }
    if (const engine::Node* waypoint = positions[static_cast<size_t>(_currentPositionId)].Get()) {
        follower->SetDestination(PositionOf(*waypoint));
    }
}

}  // namespace Game
