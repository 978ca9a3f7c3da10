/*
 * Looks through the active scene for timeline repeaters and turns the first one that has a
 * timeline into a small JSON object. With no active scene, or no such repeater, the result is JSON
 * null.
 */
#include "game/scenario/ScenarioState.h"

#include "core/Engine.h"
#include "core/Node.h"
#include "core/Scene.h"
#include "game/scenario/TimeLineRepeaterView.h"

namespace Game {

nlohmann::json DescribeScenarioState(engine::Engine& engine) {
    const engine::Scene* scene = engine.Scenes().ActiveScene();
    if (scene == nullptr) {
        return nullptr;
    }
    for (const TimeLineRepeaterView* repeater : scene->GetComponentsInChildren<TimeLineRepeaterView>(true)) {
        if (const engine::TimelinePlayer* timeline = repeater->Timeline()) {
            return {{"time", timeline->Time()},
                    {"duration", timeline->Duration()},
                    {"playing", timeline->IsPlaying()}};
        }
    }
    return nullptr;
}

}  // namespace Game
