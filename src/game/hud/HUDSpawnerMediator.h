#pragma once
// HUDSpawnerMediator: puts a progress bar marker over a crew member now and
// then, the first in the spawner's first frame. When a spawn is due (game
// time past spawnTime) the next is set a random minSpawnTimeRange to
// maxSpawnTimeRange seconds on, and one of the characters active in the
// scene that carry no marker, each equally likely, gets a bar of a random
// lifetime from 3 to 10 s, 2.2 units above its head, under the spawner's
// node. With none free the spawn is skipped.
//
// A character stays busy as long as its marker lives: both end on game time
// (the marker destroys itself after its lifetime; the character is freed
// after the same seconds), so a time scale of 0 holds both alike and a
// character never carries two markers.

#include <memory>
#include <vector>

#include "core/Event.h"
#include "core/Handle.h"
#include "core/Lifetime.h"
#include "core/Node.h"
#include "game/hud/HUDSpawnerManager.h"
#include "game/hud/IHUDService.h"
#include "inject/Injector.h"
#include "inject/Mediator.h"

namespace Game {

class HUDSpawnerMediator : public engine::inject::Mediator {
  public:
    static constexpr float ShortestLife = 3;
    static constexpr float LongestLife = 10;
    static constexpr float Above = 2.2f;

    std::shared_ptr<IHUDService> hudService;
    engine::Handle<HUDSpawnerManager> View;

    void Inject(engine::inject::Injector& in) { in(hudService, View); }
    void OnRegister() override;

    std::vector<engine::Handle<engine::Node>> charactersWithHUD;
    double spawnTime = 0;

  private:
    void OnFrame();
    void Spawn();

    engine::Connection _frame;
    std::vector<engine::Node*> _available;  // a spawn's scratch list, kept for its capacity
    engine::LifetimeToken _lifetime;        // guards the delayed calls that outlive this
};

}  // namespace Game
