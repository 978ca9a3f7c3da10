#pragma once
// LookAtCamera: holds its node at one fixed world orientation, the authored
// Euler angles cameraRotation (degrees), whatever its parents do: a sign on
// a rocking ship that stays turned to where the camera looks from.

#include "core/Component.h"
#include "math/Types.h"

namespace Game {

class LookAtCamera final : public engine::Component {
  public:
    engine::Vec3 cameraRotation{0};

  protected:
    void LateUpdate() override;
};

}  // namespace Game
