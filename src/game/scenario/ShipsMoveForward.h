#pragma once
// ShipsMoveForward: a fleet that sails. Every frame its node moves along its
// own forward direction by moveSpeed (units a second, game time), and
// StartFormation(n) plays on every ship's animator the clip of its
// controller whose name holds "Form" + n + "trans" (Form2trans for n = 2):
// the ships move to the places of formation n. A controller without such a
// clip is logged and that ship keeps its place.

#include <vector>

#include "core/Component.h"
#include "core/Handle.h"
#include "scene3d/Animation.h"

namespace Game {

class ShipsMoveForward final : public engine::Component {
  public:
    // --- Authored ---
    std::vector<engine::Handle<engine::Animator>> shipsAnimator;
    float moveSpeed = 0;

    // Called by the cutscene's timeline.
    void StartFormation(int formation);

  protected:
    void Update() override;
};

}  // namespace Game
