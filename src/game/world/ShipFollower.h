#pragma once
// ShipFollower: a ship that steers after its destination. Every frame it
// turns towards the destination by at most its turning rate and moves ahead
// at maxSpeed (it never slows down). The turning rate, in degrees per second,
// grows by angularAcceleration a second while the ship points more than 10
// degrees off its goal and falls back otherwise, kept within 50 ..
// angularMaxSpeed (a maximum below 50 counts as 50). An arrow, when set,
// sits at the ship and turns towards the destination at angularMaxSpeed.

#include "core/Component.h"
#include "core/Handle.h"
#include "core/Node.h"
#include "math/Types.h"

namespace Game {

class ShipFollower : public engine::Component {
  public:
    // --- Authored ---
    float maxSpeed = 10;                 // units per second
    float angularMaxSpeed = 90;          // degrees per second
    float angularAcceleration = 45;      // degrees per second, per second
    engine::Handle<engine::Node> arrow;  // optional

    // --- Run time ---
    float _angularSpeed = 0;

    const engine::Vec3& Destination() const { return _destination; }
    void SetDestination(const engine::Vec3& destination) { _destination = destination; }

    // The slowest turning rate.
    static constexpr float AngularMinSpeed = 50;
    // Points further off than this speed the turning up.
    static constexpr float OffCourseDegrees = 10;

  protected:
    void Update() override;

  private:
    engine::Vec3 _destination{0};
};

}  // namespace Game
