/*
 * Turns the configuration asset into a lookup from view type to template. Load resolves the listed
 * paths at once, while GetView sorts the templates by type on its first call and reuses that map
 * afterwards.
 */
#include "cheats/view/CheatViewConfig.h"

#include <nlohmann/json.hpp>

#include "core/Log.h"

namespace cheats {

std::optional<CheatViewConfig> CheatViewConfig::Load(const engine::Resources& resources) {
    const std::optional<engine::DataAsset> asset = resources.LoadData(CheatViewConfigPath);
    if (!asset) {
        return std::nullopt;
    }
    // The last argument turns parse exceptions off: broken text gives a discarded value, which
    // fails the is_object test below.
    const nlohmann::json json = nlohmann::json::parse(asset->content, nullptr, false);
    // The order matters: operator[] on a const object needs the key to exist, so contains comes
    // first.
    if (!json.is_object() || !json.contains("views") || !json["views"].is_array()) {
        engine::Log::Error("CheatViewConfig: \"views\" must be a list of template paths");
        return std::nullopt;
    }
    std::vector<const engine::Template*> views;
    for (const auto& path : json["views"]) {
        // An entry that is not a string becomes null and is reported later, when GetView builds
        // the map.
        views.push_back(path.is_string() ? resources.LoadTemplate(path.get<std::string>()) : nullptr);
    }
    return CheatViewConfig(std::move(views));
}

const engine::Template* CheatViewConfig::GetView(std::type_index type, const std::string& typeName) {
    if (!_viewsByType) {
        // Made before the loop, so the list is gone through and its errors logged once, even if no
        // template qualifies.
        _viewsByType.emplace();
        for (const engine::Template* view : _views) {
            const CheatViewTemplateMeta* meta =
                view != nullptr ? view->Meta<CheatViewTemplateMeta>() : nullptr;
            if (meta == nullptr) {
                engine::Log::Error("CheatViewConfig: cheat prefab cannot be null!");
                continue;
            }
            // The first template of a type wins: if two entries share a type, the earlier one
            // stays.
            if (_viewsByType->contains(meta->Type)) {
                engine::Log::Error("CheatViewConfig: cheat prefab " + meta->TypeName + " (name " +
                                   view->Name() + ") is already registered!");
                continue;
            }
            _viewsByType->emplace(meta->Type, view);
        }
    }
    auto found = _viewsByType->find(type);
    if (found == _viewsByType->end()) {
        engine::Log::Error("Couldn't find " + typeName + " prefab in view config!");
        return nullptr;
    }
    return found->second;
}

}  // namespace cheats
