#pragma once
// ShipNavigationManager: leads a ShipFollower along waypoints. On its first
// frame the ship is given waypoint 0; whenever the ship comes within 5 units
// of the current waypoint the next becomes its destination. After the last
// one the ship keeps it (and circles it, never stopping), unless loop is set:
// then waypoint 0 follows the last, round and round.

#include <vector>

#include "core/Component.h"
#include "core/Handle.h"
#include "core/Node.h"
#include "game/world/ShipFollower.h"
#include "math/Types.h"

namespace Game {

class ShipNavigationManager : public engine::Component {
  public:
    // --- Authored ---
    engine::Handle<ShipFollower> ship;
    std::vector<engine::Handle<engine::Node>> positions;
    engine::Color gizmoColor{1, 1, 0, 1};  // for drawing the route in tools
    bool loop = false;

    // --- Run time ---
    int _currentPositionId = 0;

    static constexpr float ReachedDistance = 5;

  protected:
    void Start() override;
    void Update() override;

  private:
    void Aim();
};

}  // namespace Game
