/*
 * Applies the base class's zoom to the camera's orthographic size, leaving the camera's position
 * alone.
 */
#include "camera/ICZoomerOrthographic.h"

#include <cmath>

#include "camera/IdleCameraController.h"

namespace Core::Camera {

void ICZoomerOrthographic::SetTargetZoomLerp(float zoom) {
    if (engine::Camera* view = controller() != nullptr ? controller()->camera() : nullptr) {
        // Starts from the present size, so steps shrink near the target: 30 toward 40 at a factor
        // of 0.2 gives 32.
        view->SetOrthographicSize(std::lerp(view->OrthographicSize(), zoom, EaseFactor()));
    }
}

void ICZoomerOrthographic::SetTargetZoomInstant(float zoom) {
    if (engine::Camera* view = controller() != nullptr ? controller()->camera() : nullptr) {
        view->SetOrthographicSize(zoom);
    }
}

float ICZoomerOrthographic::GetZoom() const {
    const engine::Camera* view = controller() != nullptr ? controller()->camera() : nullptr;
    // With no camera to read, the target is the answer.
    return view != nullptr ? view->OrthographicSize() : _targetZoom;
}

}  // namespace Core::Camera
