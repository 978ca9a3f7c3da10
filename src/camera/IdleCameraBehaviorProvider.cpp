#include "camera/IdleCameraBehaviorProvider.h"

namespace Core::Camera {

void IdleCameraBehaviorProvider::Inject(engine::inject::Injector& in) {
    // The behaviour first: it is optional, the state model is not.
    in.Optional(idleCameraBehaviour);
    ExtendedView::Inject(in);
}

void IdleCameraBehaviorProvider::ZoomIdleCamera(const engine::Node& point, float zoom,
                                                std::function<void()> onFinish) {
    if (idleCameraBehaviour) {
        idleCameraBehaviour->Zoom(point, zoom, std::move(onFinish));
    }
}

}  // namespace Core::Camera
