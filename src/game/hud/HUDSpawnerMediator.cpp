/*
 * Decides each frame whether a bar is due, then picks a free character and has the HUD service
 * build the bar. charactersWithHUD is the record of who is busy: Spawn adds the chosen character,
 * and a delayed call removes it after the bar's lifetime.
 */
#include "game/hud/HUDSpawnerMediator.h"

#include <algorithm>

#include "core/Engine.h"
#include "core/WakeHints.h"
#include "framework/RandomInt.h"
#include "game/hud/HUDObjectParams.h"
#include "tween/Tweens.h"

namespace Game {

void HUDSpawnerMediator::OnRegister() {
    charactersWithHUD.clear();
    _frame = View->Frame().Connect([this] { OnFrame(); });
}

void HUDSpawnerMediator::OnFrame() {
    engine::Engine& engine = View->GetEngine();
    const double now = engine.GetTime().time;
    if (now > spawnTime) {
        // Set before Spawn runs, so a spawn that finds nobody free waits a whole new interval
        // instead of trying again every frame.
        spawnTime = now + engine.RandomStream("Crew").Range(View->minSpawnTimeRange, View->maxSpawnTimeRange);
        engine.Extension<engine::WakeHints>().After(spawnTime);
        Spawn();
    }
}

void HUDSpawnerMediator::Spawn() {
    if (!View->progressBarHUD) {
        return;
    }
    _available.clear();
    for (const auto& handle : View->characters) {
        engine::Node* character = handle.Get();
        if (character != nullptr && character->ActiveInHierarchy() &&
            std::find(charactersWithHUD.begin(), charactersWithHUD.end(), character) ==
                charactersWithHUD.end()) {
            _available.push_back(character);
        }
    }
    if (_available.empty()) {
        return;
    }
    engine::Engine& engine = View->GetEngine();
    ProgressBarHUDParams parameters;
    parameters.time = engine.RandomStream("Crew").Range(ShortestLife, LongestLife);
    parameters.offset = {0, Above, 0};
    // The draw includes both ends, hence the minus one: three free characters give an index from 0
    // to 2. The list must not be empty here, which the return above ensures.
    engine::Node* character = _available[static_cast<size_t>(
        Core::Utilities::RandomInt(engine.RandomStream("Crew"), 0, static_cast<int>(_available.size()) - 1))];
    _available.clear();  // its pointers are this call's only
    parameters.target = character;
    charactersWithHUD.emplace_back(character);
    // The guard covers this mediator going away before the call is due, and the character is kept
    // by handle because it may be destroyed in the meantime.
    engine::tween::Call(engine, parameters.time, _lifetime.Guard([this, freed = character->GetHandle()] {
        std::erase(charactersWithHUD, freed);
    }));
    hudService->Spawn(*View->progressBarHUD, View->GetNode(), parameters);
}

}  // namespace Game
