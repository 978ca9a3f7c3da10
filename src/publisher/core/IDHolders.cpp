/*
 * Sorts the identifier asset into one table per module and answers lookups by category. The
 * manager's queries all go through EnsureLoaded, which on the first call loads the asset and has
 * each holder type build its table from it. An unknown category or identifier throws
 * IDHolderError, while a known identifier without a value returns an empty optional.
 */
#include "publisher/core/IDHolders.h"

#include "core/Node.h"
#include "core/Scene.h"
#include "core/TypeName.h"
#include "publisher/core/KeLog.h"

namespace KeaSDK {

// Enters the identifier even when the value is absent, so Value can tell "known but unset" from
// "not held". Holding the same identifier again replaces its value.
void ModuleIDHolder::Hold(std::string identifier, std::optional<std::string> value) {
    _table[std::move(identifier)] = std::move(value);
}

const std::optional<std::string>& ModuleIDHolder::Value(std::string_view identifier) const {
    auto it = _table.find(identifier);
    if (it == _table.end()) {
        throw IDHolderError("Identifier \"" + std::string(identifier) + "\" is not held by " +
                            _moduleIdentifier);
    }
    return it->second;
}

GeneralIDHolder::GeneralIDHolder(const KeIDHolder& asset) : ModuleIDHolder("GeneralBundleID") {
    Hold("Android Bundle ID", asset.bundleIds.Android);
    Hold("iOS Bundle ID", asset.bundleIds.iOS);
    Hold("AppStore App ID", asset.bundleIds.AppleID);
}

TenjinIDHolder::TenjinIDHolder(const KeIDHolder& asset) : ModuleIDHolder("TenjinSDK") {
    Hold("API Key", asset.tenjinIds.APIKey);
}

// A new holder class takes effect through this list only once it has an entry here.
std::vector<IDHolderType> IDHolderTypes() {
    return {
        {engine::TypeName<GeneralIDHolder>(),
         [](const KeIDHolder& asset) { return std::make_unique<GeneralIDHolder>(asset); }},
        {engine::TypeName<TenjinIDHolder>(),
         [](const KeIDHolder& asset) { return std::make_unique<TenjinIDHolder>(asset); }},
    };
}

IDHolderManager::IDHolderManager(std::vector<IDHolderType> holderTypes)
    : _holderTypes(std::move(holderTypes)) {}

const KeIDHolder& IDHolderManager::Asset() {
    EnsureLoaded();
    return _asset;
}

std::vector<std::string> IDHolderManager::Categories() {
    EnsureLoaded();
    std::vector<std::string> categories;
    for (const auto& [category, holder] : _moduleIds) {
        categories.push_back(category);
    }
    return categories;
}

const ModuleIDHolder& IDHolderManager::HolderFor(std::string_view category) {
    EnsureLoaded();
    auto it = _moduleIds.find(category);
    if (it == _moduleIds.end()) {
        throw IDHolderError("No identifier holder for the category \"" + std::string(category) + "\"");
    }
    return *it->second;
}

void IDHolderManager::EnsureLoaded() {
    if (_loaded) {
        return;
    }
    // Set before loading, so a missing asset is logged once and not tried again on every query.
    _loaded = true;
    std::optional<KeIDHolder> asset = KeIDHolder::Load(GetEngine().GetResources());
    if (asset) {
        _asset = std::move(*asset);
    } else {
        KeLog::Log(GetEngine(), "Identifier asset \"KeIDHolder\" is missing or unreadable",
                   KeLogLevel::ERROR);
    }
    // Runs after a failed load too: the holders are then built from the default asset, and their
    // categories still exist.
    for (const IDHolderType& type : _holderTypes) {
        std::unique_ptr<ModuleIDHolder> holder = type.make(_asset);
        // Taken before the holder is moved into the map. If two types share an identifier, the
        // later one replaces the earlier.
        std::string category = holder->GetModuleIdentifier();
        _moduleIds[std::move(category)] = std::move(holder);
    }
}

}  // namespace KeaSDK
