/*
 * Turns a point of interest into a timed move and a delayed zoom, both sent as signals and both
 * timed from the pivot's last published position.
 */
#include "camera/IdleCameraBehaviour.h"

#include "math/Scalar.h"
#include "scene3d/Transform.h"

namespace Core::Camera {

float IdleCameraBehaviour::FocusSeconds(engine::Vec3 target) const {
    const engine::Vec3 from = idleCameraModel ? idleCameraModel->CurrentPosition : engine::Vec3(0);
    // A distance of 15 gives 0.05 + 0.45 * 0.5 = 0.275 s.
    return MinFocusSeconds +
           DistanceFocusSeconds * engine::Clamp01(glm::distance(from, target) / FullDistance);
}

void IdleCameraBehaviour::Zoom(const engine::Node& point, float zoomCenter, std::function<void()> onAction) {
    const engine::Transform* at = engine::Transform::Of(point);
    // A point without a transform counts as the world origin.
    const engine::Vec3 target = (at != nullptr ? at->Position() : engine::Vec3(0)) +
                                engine::Vec3(biasCenterCamera.x, 0, biasCenterCamera.y);
    const float seconds = FocusSeconds(target);
    if (moveToCameraSignal) {
        moveToCameraSignal->Dispatch(target, seconds);
    }
    auto started = std::make_shared<ZoomStartSignal>();
    if (onAction) {
        // Hooked up before the dispatch, so a zoom that begins at once still runs it.
        started->AddOnceListener(std::move(onAction));
    }
    if (zoomToCameraSignal) {
        zoomToCameraSignal->Dispatch(zoomCenter, seconds, ZoomDelayShare * seconds, started);
    }
}

}  // namespace Core::Camera
