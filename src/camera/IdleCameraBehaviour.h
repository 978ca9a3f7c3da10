#pragma once
// IdleCameraBehaviour: a focus is a move of d seconds and a zoom of d seconds
// that starts when three quarters of the move have passed, with
//   d = 0.05 + 0.45 * clamp01(distance from the pivot to the point / 30),
// so a move of 30 world units or more takes 0.5 s. Told through the camera
// signals, so it works with whatever rig listens in the context.

#include <functional>
#include <memory>

#include "camera/CameraSignals.h"
#include "camera/IIdleCameraBehaviour.h"
#include "camera/IdleCameraModel.h"
#include "inject/Injector.h"
#include "math/Types.h"

namespace Core::Camera {

class IdleCameraBehaviour : public IIdleCameraBehaviour {
  public:
    static constexpr float MinFocusSeconds = 0.05f;
    static constexpr float DistanceFocusSeconds = 0.45f;
    static constexpr float FullDistance = 30;
    static constexpr float ZoomDelayShare = 0.75f;

    std::shared_ptr<MoveToCameraSignal> moveToCameraSignal;
    std::shared_ptr<ZoomToCameraSignal> zoomToCameraSignal;
    std::shared_ptr<IdleCameraModel> idleCameraModel;
    // Added to the point on the ground (x, z); never set, so zero.
    engine::Vec2 biasCenterCamera{0, 0};

    void Inject(engine::inject::Injector& in) { in(moveToCameraSignal, zoomToCameraSignal, idleCameraModel); }

    void Zoom(const engine::Node& point, float zoomCenter, std::function<void()> onAction) override;
    // The seconds a focus from the pivot's position to target takes.
    float FocusSeconds(engine::Vec3 target) const;
};

}  // namespace Core::Camera
