#pragma once
// What a tap at a screen point reaches through a camera: along the ray from
// the camera through the point, up to its far clip distance and in the
// physics query's order, the first collider whose node's receiver
// (ClickReceivers) is clickable. Every sender of world taps uses this rule.

#include "camera/IClickReceiver.h"
#include "core/Engine.h"
#include "core/Node.h"
#include "math/Types.h"
#include "scene3d/Camera.h"

namespace Core::Camera {

struct ClickTarget {
    engine::Node* node = nullptr;  // both null when the tap reaches nothing
    IClickReceiver* receiver = nullptr;
};

ClickTarget ClickTargetAt(engine::Engine& engine, const engine::Camera& camera, engine::Vec2 screenPoint);

}  // namespace Core::Camera
