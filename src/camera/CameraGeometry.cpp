/*
 * Takes the pitch, in degrees, from the camera's world rotation and returns its sine.
 */
#include "camera/CameraGeometry.h"

#include <cmath>

#include "math/Rotation.h"

namespace Core::Camera {

float PitchSine(const engine::Camera& camera) {
    const float pitch = engine::EulerAngles(camera.Rotation()).x;
    return std::sin(glm::radians(pitch));
}

}  // namespace Core::Camera
