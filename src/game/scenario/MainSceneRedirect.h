#pragma once
// MainSceneRedirect: a scene with nothing to show sends the player straight
// on to the main scene, with one log line saying so, so an empty screen is
// never taken for a fault.

#include "core/Component.h"

namespace Game {

class MainSceneRedirect final : public engine::Component {
  protected:
    void Awake() override;
};

}  // namespace Game
