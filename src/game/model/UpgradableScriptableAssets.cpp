/*
 * Reads the definition files on the first request and answers from memory afterwards. The public
 * calls go through EnsureLoaded, which puts the same shared objects into a list and a path map, so
 * a definition has one identity whichever way it is fetched.
 */
#include "game/model/UpgradableScriptableAssets.h"

#include "core/Log.h"
#include "serial/Json.h"

namespace Game {

void UpgradableScriptableAssets::EnsureLoaded() {
    if (_loaded) {
        return;
    }
    // Set before reading, so a file that fails is logged once and not tried again on later calls.
    _loaded = true;
    for (const engine::DataAsset& asset : _engine.GetResources().LoadAllData(Folder)) {
        auto definition = std::make_shared<UpgradableScriptable>();
        std::string error;
        if (!engine::ReadJson(asset.content, *definition, {}, &error)) {
            engine::Log::Error("Upgradable definition " + asset.path + " couldn't be read: " + error);
            continue;
        }
        _all.push_back(definition);
        _byPath.emplace(asset.path, definition);
    }
}

const std::vector<UpgradableDefinition>& UpgradableScriptableAssets::LoadAll() {
    EnsureLoaded();
    return _all;
}

UpgradableDefinition UpgradableScriptableAssets::Load(std::string_view path) {
    EnsureLoaded();
    auto it = _byPath.find(path);
    return it == _byPath.end() ? nullptr : it->second;
}

std::string UpgradableScriptableAssets::PathOf(const UpgradableDefinition& definition) {
    EnsureLoaded();
    // Compares pointers, so a separate copy with equal fields is not found.
    for (const auto& [path, loaded] : _byPath) {
        if (loaded == definition) {
            return path;
        }
    }
    return {};
}

}  // namespace Game
