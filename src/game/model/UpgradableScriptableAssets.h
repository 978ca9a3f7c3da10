#pragma once
// UpgradableScriptableAssets: the upgradable definitions of one engine, read
// once from the resource folder "ScriptableObjects" (one JSON file per
// definition) and handed out as the same shared objects on every request, so
// that a scene object's definition and the game data model's list hold the
// same key objects. Files come in resource-path order, the same on every run.
//
//     auto& assets = engine.Extension<Game::UpgradableScriptableAssets>();
//     Game::UpgradableDefinition cabin = assets.Load("ScriptableObjects/FirstShip/CaptainsCabin");
//
// A file that cannot be read as a definition is logged as an error and left
// out.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/Engine.h"
#include "game/model/UpgradableScriptable.h"

namespace Game {

class UpgradableScriptableAssets : public engine::EngineExtension {
  public:
    static constexpr std::string_view Folder = "ScriptableObjects";

    explicit UpgradableScriptableAssets(engine::Engine& engine) : _engine(engine) {}

    // Every definition under Folder, in path order.
    const std::vector<UpgradableDefinition>& LoadAll();
    // One definition by its resource path ("ScriptableObjects/FirstShip/Kitchen"); null if none.
    UpgradableDefinition Load(std::string_view path);
    // The resource path a loaded definition came from; empty if it is not one of them.
    std::string PathOf(const UpgradableDefinition& definition);

  private:
    void EnsureLoaded();

    engine::Engine& _engine;
    bool _loaded = false;
    std::vector<UpgradableDefinition> _all;
    std::map<std::string, UpgradableDefinition, std::less<>> _byPath;
};

}  // namespace Game
