/*
 * Steers a node in a fixed order each frame: measure how far the heading is off the destination,
 * adjust the turning rate, turn, then move. The ship moves along its own heading and not straight
 * at the destination, so its course bends, and a higher turning rate tightens the bend.
 */
#include "game/world/ShipFollower.h"

#include <algorithm>

#include "core/Engine.h"
#include "math/Rotation.h"
#include "scene3d/Transform.h"

namespace Game {

namespace {
// The rotation looking from a point to another; none when they meet.
bool LookFrom(const engine::Vec3& from, const engine::Vec3& to, engine::Quat& look) {
    const engine::Vec3 toward = to - from;
    // The limit is on the squared distance, so points within 0.0001 units count as meeting; look
    // is then left as it was.
    if (glm::dot(toward, toward) < 1e-8f) {
        return false;
    }
    look = engine::LookRotation(glm::normalize(toward));
    return true;
}
}  // namespace

void ShipFollower::Update() {
    const float dt = GetEngine().GetTime().deltaTime;
    engine::Transform& ship = engine::Transform::Ensure(GetNode());
    engine::Quat look = ship.Rotation();
    const bool turning = LookFrom(ship.Position(), _destination, look);
    const float off = turning ? engine::Angle(ship.Rotation(), look) : 0.0f;

    // At 45 degrees per second squared, a 0.1 s frame off course lifts a rate of 50 to 54.5. The
    // rate starts at 0, and the clamp below raises it to 50 on the first frame.
    _angularSpeed += (off > OffCourseDegrees ? angularAcceleration : -angularAcceleration) * dt;
    // Ordered bounds: a maximum authored below the minimum is the minimum.
    _angularSpeed = std::clamp(_angularSpeed, AngularMinSpeed, std::max(AngularMinSpeed, angularMaxSpeed));

    if (turning) {
        ship.SetRotation(engine::RotateTowards(ship.Rotation(), look, _angularSpeed * dt));
    }
    // Forward is read after the turn, so the step follows the new heading.
    ship.SetPosition(ship.Position() + ship.Forward() * (maxSpeed * dt));

    if (engine::Node* pointer = arrow.Get()) {
        engine::Transform& at = engine::Transform::Ensure(*pointer);
        at.SetPosition(ship.Position());
        engine::Quat toward = at.Rotation();
        if (LookFrom(at.Position(), _destination, toward)) {
            at.SetRotation(engine::RotateTowards(at.Rotation(), toward, angularMaxSpeed * dt));
        }
    }
}

}  // namespace Game
