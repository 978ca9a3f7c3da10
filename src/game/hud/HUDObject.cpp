/*
 * Places a marker relative to its parent node and schedules its end. The delayed call holds the
 * node by handle, so a marker that was destroyed earlier is left alone.
 */
#include "game/hud/HUDObject.h"

#include "core/Engine.h"
#include "core/Node.h"
#include "scene3d/Transform.h"
#include "tween/Tweens.h"

namespace Game {

void HUDObject::Init(const HUDObjectParams& parameters) {
    time = parameters.time;
    offset = parameters.offset;
    engine::Transform::Ensure(GetNode()).SetLocalPosition(offset);
    engine::tween::Call(GetEngine(), engine::Handle<engine::Object>(this), time,
                        [node = GetNode().GetHandle()] {
                            if (engine::Node* marker = node.Get()) {
                                marker->Destroy();
                            }
                        });
}

}  // namespace Game
