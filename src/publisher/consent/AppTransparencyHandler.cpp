/*
 * Loads the tracking prompt's text from a JSON data asset, keeping the handler's built-in default
 * whenever the asset is absent or unusable.
 */
#include "publisher/consent/AppTransparencyHandler.h"

#include <nlohmann/json.hpp>

#include "core/Log.h"

namespace KeaSDK {

AppTransparencyHandler AppTransparencyHandler::Load(const engine::Resources& resources) {
    AppTransparencyHandler handler;
    const std::optional<engine::DataAsset> asset = resources.LoadData(AssetPath);
    if (!asset) {
        return handler;
    }
    // With exceptions off, malformed text gives a discarded value, which is not an object, so the
    // next test catches it too.
    const nlohmann::json data = nlohmann::json::parse(asset->content, nullptr, false);
    if (!data.is_object()) {
        engine::Log::Warning(std::string(AssetPath) +
                             " is not a JSON object; the default prompt text is used");
        return handler;
    }
    // A missing or non-string entry keeps the default without a warning.
    if (auto it = data.find("defaultPopupMessage"); it != data.end() && it->is_string()) {
        handler.defaultPopupMessage = it->get<std::string>();
    }
    return handler;
}

}  // namespace KeaSDK
