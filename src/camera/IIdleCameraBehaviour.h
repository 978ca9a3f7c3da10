#pragma once
// IIdleCameraBehaviour: how the game sends the idle camera to a point of
// interest. Zoom flies the pivot to the point and zooms to zoomCenter;
// onAction (may be empty) runs when the zoom phase begins.

#include <functional>

#include "core/Node.h"

namespace Core::Camera {

class IIdleCameraBehaviour {
  public:
    virtual ~IIdleCameraBehaviour() = default;
    virtual void Zoom(const engine::Node& point, float zoomCenter, std::function<void()> onAction) = 0;
};

}  // namespace Core::Camera
