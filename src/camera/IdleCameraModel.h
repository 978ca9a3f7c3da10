#pragma once
// IdleCameraModel: where the idle camera is, one per context. The zoomer
// and the mover write it every frame; the camera behaviour reads it.

#include "math/Types.h"

namespace Core::Camera {

class IdleCameraModel {
  public:
    float CurrentZoom = 0;
    engine::Vec3 CurrentPosition{0, 0, 0};  // the pivot's world position
};

}  // namespace Core::Camera
