#pragma once
// IdleCameraBehaviorProvider: a scene object that lets authored events
// (which cannot be injected) focus the idle camera. It waits for its
// context's state model as every extended view does.

#include <functional>
#include <memory>

#include "camera/IIdleCameraBehaviour.h"
#include "framework/ExtendedView.h"

namespace Core::Camera {

class IdleCameraBehaviorProvider : public Core::ExtendedView<> {
  public:
    std::shared_ptr<IIdleCameraBehaviour> idleCameraBehaviour;

    void Inject(engine::inject::Injector& in) override;

    // Forwards to the behaviour's Zoom when there is one.
    void ZoomIdleCamera(const engine::Node& point, float zoom, std::function<void()> onFinish);
};

}  // namespace Core::Camera
