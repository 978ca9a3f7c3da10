/*
 * Keeps a bar over its target and fills it by adding up frame times. Update writes a world
 * position, replacing the local one the base Init set; when the target is gone the bar stays where
 * it was and keeps filling.
 */
#include "game/hud/ProgressBarHUDObject.h"

#include "core/Engine.h"
#include "scene3d/Transform.h"

namespace Game {

void ProgressBarHUDObject::Init(const HUDObjectParams& parameters) {
    HUDObject::Init(parameters);
    // Parameters of another kind leave progressBarParams unchanged, and the target and elapsed
    // time then come from its existing values.
    if (const auto* bar = dynamic_cast<const ProgressBarHUDParams*>(&parameters)) {
        progressBarParams = *bar;
    }
    target = progressBarParams.target;
    currentProgressTime = progressBarParams.currentProgressTime;
    ShowFill();
}

void ProgressBarHUDObject::Update() {
    if (const engine::Node* followed = target.Get()) {
        if (const engine::Transform* at = engine::Transform::Of(*followed)) {
            engine::Transform::Ensure(GetNode()).SetPosition(at->Position() + offset);
        }
    }
    currentProgressTime += GetEngine().GetTime().deltaTime;
    ShowFill();
}

void ProgressBarHUDObject::ShowFill() {
    if (engine::Image* image = filledImage.Get()) {
        // A lifetime of zero or less shows a full bar instead of dividing by zero; 2 s of 8 fill a
        // quarter.
        image->SetFillAmount(time > 0 ? currentProgressTime / time : 1);
    }
}

}  // namespace Game
