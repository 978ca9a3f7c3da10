/*
 * Turns the zoom into a follow offset; the lens and field of view stay as they are.
 */
#include "camera/ICZoomerPerspective.h"

#include <cmath>

#include "camera/ICFollowTo.h"
#include "camera/IdleCameraController.h"

namespace Core::Camera {

void ICZoomerPerspective::SetTargetZoomLerp(float zoom) {
    if (ICFollowTo* follow = controller() != nullptr ? controller()->followTo() : nullptr) {
        // Covers part of the remaining distance: 30 toward 20 at a factor of 0.5 gives 25, then
        // 22.5.
        follow->setOffset(std::lerp(follow->offset(), zoom, EaseFactor()));
    }
}

void ICZoomerPerspective::SetTargetZoomInstant(float zoom) {
    if (ICFollowTo* follow = controller() != nullptr ? controller()->followTo() : nullptr) {
        follow->setOffset(zoom);
    }
}

float ICZoomerPerspective::GetZoom() const {
    const ICFollowTo* follow = controller() != nullptr ? controller()->followTo() : nullptr;
    // With no follow component the target is returned.
    return follow != nullptr ? follow->offset() : _targetZoom;
}

}  // namespace Core::Camera
