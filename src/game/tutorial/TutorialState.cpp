/*
 * Builds the tutorial's entry of the state report from two sources: the views in the active scene
 * give the step, the stored settings give the seen mark.
 */
#include "game/tutorial/TutorialState.h"

#include "core/Engine.h"
#include "core/EnumName.h"
#include "core/Node.h"
#include "core/Scene.h"
#include "game/tutorial/FirstSessionTutorialView.h"
#include "game/tutorial/TutorialSwitch.h"

namespace Game::Tutorial {

nlohmann::json DescribeTutorialState(engine::Engine& engine) {
    nlohmann::json step = nullptr;
    if (const engine::Scene* scene = engine.Scenes().ActiveScene()) {
        // Inactive views are searched too; the first one with a step decides, and without a scene
        // the step stays null.
        for (const FirstSessionTutorialView* view :
             scene->GetComponentsInChildren<FirstSessionTutorialView>(true)) {
            if (view->shownStep) {
                step = engine::EnumName(*view->shownStep);
                break;
            }
        }
    }
    return {{"step", step}, {"seen", TutorialSwitch::Seen(engine.Settings())}};
}

}  // namespace Game::Tutorial
