/*
 * Computes the glow from absolute game time instead of a running sum, so both meshes share one
 * value and stay in step; one rise takes 0.7 / 0.55, about 1.27 s.
 */
#include "game/chests/PickableChest.h"

#include "core/Engine.h"
#include "math/Scalar.h"

namespace Game {

void PickableChest::Update() {
    const float power =
        engine::PingPong(static_cast<float>(GetEngine().GetTime().time) * PulseSpeed, PulseHeight);
    for (const engine::Handle<engine::MeshRenderer>* renderer : {&meshRenderer1, &meshRenderer2}) {
        if (engine::MeshRenderer* mesh = renderer->Get()) {
            for (const auto& material : mesh->Materials()) {
                material->SetFloat("_MatCapPower", power);
            }
        }
    }
}

}  // namespace Game
