#pragma once
// Two followers that pin a node to a moving target every frame:
// FingerTrackCameraFollower puts the camera's node at the target's position;
// FingerTrackShipFollower puts the ship there and turns it towards the
// target's rotation by at most 180 degrees a second.

#include "core/Component.h"
#include "core/Handle.h"
#include "core/Node.h"

namespace Game {

class FingerTrackCameraFollower : public engine::Component {
  public:
    engine::Handle<engine::Node> camera;
    engine::Handle<engine::Node> target;

  protected:
    void Update() override;
};

class FingerTrackShipFollower : public engine::Component {
  public:
    engine::Handle<engine::Node> ship;
    engine::Handle<engine::Node> target;

    static constexpr float TurnDegreesPerSecond = 180;

  protected:
    void Update() override;
};

}  // namespace Game
