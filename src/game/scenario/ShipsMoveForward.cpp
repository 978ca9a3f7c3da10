/*
 * Moves its node forward a little each frame and, on request, switches each ship to a formation
 * clip. The two share no state, so a formation can change while the fleet sails.
 */
#include "game/scenario/ShipsMoveForward.h"

#include <string>

#include "core/Engine.h"
#include "core/Log.h"
#include "core/Node.h"
#include "scene3d/Transform.h"

namespace Game {

void ShipsMoveForward::Update() {
    engine::Transform& transform = engine::Transform::Ensure(GetNode());
    // Scaling by the frame's time keeps the speed independent of the frame rate: at moveSpeed 6, a
    // frame of 0.5 s moves 3 units.
    transform.SetPosition(transform.Position() +
                          transform.Forward() * (moveSpeed * GetEngine().GetTime().deltaTime));
}

void ShipsMoveForward::StartFormation(int formation) {
    const std::string wanted = "Form" + std::to_string(formation) + "trans";
    for (const engine::Handle<engine::Animator>& handle : shipsAnimator) {
        engine::Animator* animator = handle.Get();
        if (animator == nullptr) {
            continue;
        }
        const engine::AnimatorController* controller = animator->Controller();
        const engine::AnimationClip* found = nullptr;
        if (controller != nullptr) {
            for (const engine::ClipRef& clip : controller->clips) {
                // The first clip in controller order wins. "trans" right after the number keeps
                // formation 1 from matching "Form12trans".
                if (clip->name.find(wanted) != std::string::npos) {
                    found = clip.get();
                    break;
                }
            }
        }
        if (found == nullptr) {
            engine::Log::Error("ShipsMoveForward: " + animator->GetNode().Name() + " has no clip for " +
                               wanted);
            continue;
        }
        animator->Play(found->name);
    }
}

}  // namespace Game
