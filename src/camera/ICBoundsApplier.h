#pragma once
// ICBoundsApplier: keeps the pivot (its own node) where the visible ground
// stays inside the rig's ICBounds. Each frame (Tick) the pivot's local
// position is clamped to +-(size / 2 - visible half-extent) on x and z, its
// height set to 0. When the view is wider than the rectangle the limit is
// negative and the pivot is pinned to it.
//
// GetZeroPlaneSize, the visible half-extent on the ground, is measured by
// the two forms: orthographic and perspective.

#include "camera/ICComponent.h"
#include "math/Types.h"

namespace Core::Camera {

class ICBoundsApplier : public ICComponent {
  public:
    bool applyBounds = true;

    // (half-width, half-depth) of the ground in view, in world units.
    virtual engine::Vec2 GetZeroPlaneSize() const = 0;

    void Tick();
};

// Half-height h of the orthographic view: (h * aspect, |h / sin(pitch)|).
class ICBoundsApplierOrthographic : public ICBoundsApplier {
  public:
    engine::Vec2 GetZeroPlaneSize() const override;
};

// With t = follow distance * tan(fov / 2): (t * aspect, |t / sin(pitch)|).
class ICBoundsApplierPerspective : public ICBoundsApplier {
  public:
    engine::Vec2 GetZeroPlaneSize() const override;
};

}  // namespace Core::Camera
