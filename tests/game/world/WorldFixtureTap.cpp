/*
 * Projects an object's collider centre through the rig's camera and plays a one-frame touch there.
 */
#include "WorldFixture.h"
#include "rawinput/Input.h"

namespace world_test {

void WorldFixture::Tap(const engine::Node& object) {
    // The local centre of the box that AddObject attaches.
    const engine::Vec3 centre = engine::Transform::Of(object)->TransformPoint({0, 1, 0});
    const engine::Vec3 screen = rig.camera->WorldToScreenPoint(centre);
    auto& input = engine->Extension<engine::Input>();
    input.TouchDown(0, {screen.x, screen.y});
    engine->Step();
    input.TouchUp(0);
    engine->Step();
}

}  // namespace world_test
