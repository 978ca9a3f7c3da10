/*
 * Reports as JSON how many chests and money piles the active scene holds; without an active scene
 * both counts are 0.
 */
#include "game/chests/ChestState.h"

#include "core/Engine.h"
#include "core/Node.h"
#include "core/Scene.h"
#include "game/chests/ChestMoneyObjectView.h"
#include "game/chests/PickableChest.h"

namespace Game {

namespace {
template <class T>
int Shown(engine::Engine& engine) {
    int shown = 0;
    if (const engine::Scene* scene = engine.Scenes().ActiveScene()) {
        for (const T* view : scene->GetComponentsInChildren<T>()) {
            // A node being destroyed can still be found in the scene, so it is left out of the
            // count.
            shown += view->GetNode().IsDestroying() ? 0 : 1;
        }
    }
    return shown;
}
}  // namespace

nlohmann::json DescribeChests(engine::Engine& engine) {
    return {{"chests", Shown<PickableChest>(engine)}, {"piles", Shown<ChestMoneyObjectView>(engine)}};
}

}  // namespace Game
