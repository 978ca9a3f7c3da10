/*
 * Launches islands on a timer and moves each one to the end point, where it passes from _moving to
 * _resting until it is launched again. Update drives both halves: Spawn reuses a resting island of
 * the drawn kind or builds one, and Arrive hides it and puts it by.
 */
#include "game/world/IslandMovingManager.h"

#include <algorithm>

#include "core/Engine.h"
#include "core/Random.h"
#include "core/Time.h"
#include "core/WakeHints.h"
#include "scene3d/Transform.h"

namespace Game {

void IslandMovingManager::Update() {
    engine::Engine& engine = GetEngine();
    const double now = engine.GetTime().time;
    if (engine::TimeReached(now, _timer)) {
        // Sorting the bounds lets an authored pair of 10 and 5 still give 5 to 10 seconds.
        const float low = std::min(intervalMin, intervalMax), high = std::max(intervalMin, intervalMax);
        _timer = now + static_cast<double>(engine.RandomStream("Islands").Range(low, high));
        engine.Extension<engine::WakeHints>().After(_timer);
        Spawn();
    }
    const engine::Node* end = toPos.Get();
    const engine::Transform* endAt = end != nullptr ? engine::Transform::Of(*end) : nullptr;
    if (endAt == nullptr) {
        return;
    }
    const engine::Vec3 goal = endAt->Position();
    const float step = std::max(speed, 0.0f) * engine.GetTime().deltaTime;
    // Erasing shifts the next island into slot i, so i advances only past an island that stays.
    for (size_t i = 0; i < _moving.size();) {
        engine::Node* node = _moving[i].node.Get();
        if (node == nullptr) {
            _moving.erase(_moving.begin() + static_cast<long>(i));
            continue;
        }
        engine::Transform& at = engine::Transform::Ensure(*node);
        const engine::Vec3 toward = goal - at.Position();
        const float left = glm::length(toward);
        // An island 0.05 units away with a step of 0.1 is put on the goal, not past it. A distance
        // of 0 ends here too, as step is never negative, which keeps the division below from
        // dividing by zero.
        if (left <= step) {
            at.SetPosition(goal);
            // Arrive must copy the entry into _resting before the erase, which would invalidate
            // the reference.
            Arrive(_moving[i]);
            _moving.erase(_moving.begin() + static_cast<long>(i));
            continue;
        }
        at.SetPosition(at.Position() + toward * (step / left));
        ++i;
    }
}

void IslandMovingManager::Spawn() {
    engine::Node* start = fromPos.Get();
    if (start == nullptr || islandTemplates.empty()) {
        return;
    }
    const auto kind = static_cast<size_t>(
        GetEngine().RandomStream("Islands").Range(0, static_cast<int>(islandTemplates.size())));
    engine::Node* island = nullptr;
    // Entries whose node is gone are passed over, so the Get below yields a node.
    const auto rested = std::find_if(_resting.begin(), _resting.end(), [kind](const Island& resting) {
        return resting.kind == kind && resting.node.IsValid();
    });
    if (rested != _resting.end()) {
        island = rested->node.Get();
        _resting.erase(rested);
    } else {
        island = &start->Adopt(islandTemplates[kind].Build());
        ++_built;
    }
    engine::Transform::Ensure(*island).SetLocalPosition(engine::Vec3(0));
    island->SetActive(true);
    _moving.push_back({island->GetHandle(), kind});
}

void IslandMovingManager::Arrive(const Island& island) {
    island.node->SetActive(false);
    _resting.push_back(island);
}

}  // namespace Game
