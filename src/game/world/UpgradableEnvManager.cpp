/*
 * Pairs decorations with upgradable objects in one go at creation. It collects both kinds from the
 * root of its hierarchy, then compares their definitions view by view.
 */
#include "game/world/UpgradableEnvManager.h"

#include "core/Node.h"

namespace Game {

void UpgradableEnvManager::Awake() {
    View::Awake();
    const engine::Node& top = GetNode().Root();
    upgradableViews.clear();
    for (UpgradableView* view : top.GetComponentsInChildren<UpgradableView>(true)) {
        upgradableViews.emplace_back(view);
    }
    upgradableEnvViews.clear();
    for (UpgradableEnvParentView* env : top.GetComponentsInChildren<UpgradableEnvParentView>(true)) {
        upgradableEnvViews.emplace_back(env);
    }
    for (const auto& view : upgradableViews) {
        std::vector<engine::Handle<UpgradableEnvParentView>> own;
        for (const auto& env : upgradableEnvViews) {
            // The same asset: definitions are shared objects.
            if (env->upgradableScriptable == view->upgradableScriptable) {
                own.push_back(env);
            }
        }
        // Replaces the whole list, so a view without decorations ends with an empty one. When two
        // views share a definition, both get its decorations.
        view->upgradableEnv = std::move(own);
    }
}

}  // namespace Game
