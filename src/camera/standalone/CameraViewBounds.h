#pragma once
// CameraViewBounds: the box the standalone camera rig's node stays in, and
// the ground it drags: the horizontal plane through the world origin.
// The box is fixed when the component wakes: its centre is _boundsCenter
// plus the node's position, its size _boundsSize times the node's local scale.

#include "core/Component.h"
#include "math/Ray.h"
#include "math/Types.h"

namespace com::tessel::camera::IdleCamera {

// An axis-aligned box; points on its faces are inside.
struct AxisBox {
    engine::Vec3 center{0, 0, 0};
    engine::Vec3 size{0, 0, 0};

    engine::Vec3 Min() const { return center - size * 0.5f; }
    engine::Vec3 Max() const { return center + size * 0.5f; }
    bool Contains(engine::Vec3 point) const;
    engine::Vec3 ClosestPoint(engine::Vec3 point) const;
};

class CameraViewBounds : public engine::Component {
  public:
    engine::Vec3 _boundsCenter{0, 0, 0};
    engine::Vec3 _boundsSize{100, 0, 100};

    bool Contains(engine::Vec3 point) const { return _bounds.Contains(point); }
    engine::Vec3 ClosestPoint(engine::Vec3 point) const { return _bounds.ClosestPoint(point); }
    // Where the ray's line meets the ground, without asking whether it does:
    // a ray pointing away gives a point behind its origin, a parallel one
    // its origin.
    engine::Vec3 GroundRayCast(const engine::Ray& ray) const;
    const AxisBox& bounds() const { return _bounds; }

  protected:
    void Awake() override;

  private:
    AxisBox _bounds;
    engine::Plane _plane{{0, -1, 0}, 0};
};

}  // namespace com::tessel::camera::IdleCamera
