/*
 * Turns the JSON data asset into the two addresses, with an empty string for whatever is absent or
 * not text.
 */
#include "publisher/consent/ConsentEndpoints.h"

#include <nlohmann/json.hpp>

#include "core/Log.h"

namespace KeaSDK {

ConsentEndpoints ConsentEndpoints::Load(const engine::Resources& resources) {
    ConsentEndpoints endpoints;
    const std::optional<engine::DataAsset> asset = resources.LoadData(AssetPath);
    if (!asset) {
        return endpoints;
    }
    // The false argument turns parse exceptions off: malformed text gives a discarded value, which
    // the is_object() test rejects.
    const nlohmann::json data = nlohmann::json::parse(asset->content, nullptr, false);
    if (!data.is_object()) {
        engine::Log::Warning(std::string(AssetPath) + " is not a JSON object; no consent addresses are used");
        return endpoints;
    }
    const auto text = [&](const char* key) {
        auto it = data.find(key);
        return it != data.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    endpoints.ipGeolocation = text("ipGeolocation");
    endpoints.privacyPolicy = text("privacyPolicy");
    return endpoints;
}

}  // namespace KeaSDK
