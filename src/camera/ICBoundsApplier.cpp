/*
 * Clamps the pivot so that the visible ground stays inside the controller's bounds. Tick asks the
 * subclass's GetZeroPlaneSize how far the view reaches and takes that off half the area to get the
 * limits.
 */
#include "camera/ICBoundsApplier.h"

#include <algorithm>
#include <cmath>

#include "camera/CameraGeometry.h"
#include "camera/ICBounds.h"
#include "camera/ICFollowTo.h"
#include "camera/IdleCameraController.h"
#include "scene3d/Transform.h"

namespace Core::Camera {

namespace {
// A tilted view covers more depth than its height: at a pitch of 30 degrees the sine is 0.5, so a
// half-height of 10 spans 20 units. The absolute value keeps the depth positive for a negative
// pitch.
engine::Vec2 GroundHalfExtent(const engine::Camera& view, float halfHeight) {
    return {halfHeight * view.Aspect(), std::fabs(halfHeight / PitchSine(view))};
}
}  // namespace

void ICBoundsApplier::Tick() {
    if (!IsActiveAndEnabled() || !applyBounds) {
        return;
    }
    const ICBounds* area = controller() != nullptr ? controller()->bounds() : nullptr;
    if (area == nullptr) {
        return;
    }
    const engine::Vec2 half = GetZeroPlaneSize();
    // With sizeX 100 and a half-width of 20, x may range from -30 to 30.
    const float lx = area->sizeX * 0.5f - half.x;
    const float lz = area->sizeZ * 0.5f - half.y;
    engine::Transform& pivot = engine::Transform::Ensure(GetNode());
    const engine::Vec3 at = pivot.LocalPosition();
    // min after max, so a negative limit pins the pivot to it.
    pivot.SetLocalPosition({std::min(lx, std::max(at.x, -lx)), 0, std::min(lz, std::max(at.z, -lz))});
}

engine::Vec2 ICBoundsApplierOrthographic::GetZeroPlaneSize() const {
    const engine::Camera* view = controller() != nullptr ? controller()->camera() : nullptr;
    return view != nullptr ? GroundHalfExtent(*view, view->OrthographicSize()) : engine::Vec2{0, 0};
}

engine::Vec2 ICBoundsApplierPerspective::GetZeroPlaneSize() const {
    const engine::Camera* view = controller() != nullptr ? controller()->camera() : nullptr;
    const ICFollowTo* follow = controller() != nullptr ? controller()->followTo() : nullptr;
    if (view == nullptr || follow == nullptr) {
        return {0, 0};
    }
    // Half the view's height at the follow distance: an offset of 30 and a field of view of 60
    // degrees give about 17.3.
    return GroundHalfExtent(*view, follow->offset() * std::tan(glm::radians(view->FieldOfView()) * 0.5f));
}

}  // namespace Core::Camera
