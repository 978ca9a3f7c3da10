#pragma once
// Small geometry of a tilted camera over the ground plane.

#include "scene3d/Camera.h"

namespace Core::Camera {

// The sine of the camera's tilt about its horizontal axis (its world pitch):
// a camera tilted that far down sees h / sine of ground along the screen's
// vertical for a view h high.
float PitchSine(const engine::Camera& camera);

}  // namespace Core::Camera
