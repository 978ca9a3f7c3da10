/*
 * Casts a ray through a screen point and picks the first hit that accepts a click, or returns an
 * empty target.
 */
#include "camera/ClickTarget.h"

#include "camera/ClickReceivers.h"
#include "scene3d/Physics.h"

namespace Core::Camera {

ClickTarget ClickTargetAt(engine::Engine& engine, const engine::Camera& camera, engine::Vec2 screenPoint) {
    const engine::Ray ray = camera.ScreenPointToRay(screenPoint);
    auto& receivers = engine.Extension<ClickReceivers>();
    for (const engine::RaycastHit& hit :
         engine.Extension<engine::Physics>().RaycastAll(ray, camera.FarClipPlane())) {
        engine::Node* node = hit.node.Get();
        if (node == nullptr) {
            continue;
        }
        // A hit without a receiver, or whose receiver is not clickable, does not end the search,
        // so something behind it can still take the tap.
        if (IClickReceiver* receiver = receivers.Find(*node); receiver != nullptr && receiver->clickable()) {
            return {node, receiver};
        }
    }
    return {};
}

}  // namespace Core::Camera
