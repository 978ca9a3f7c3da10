#pragma once
// KeIDHolder: the identifier asset, authored data loaded from the resource
// folder under "KeIDHolder" (assets/Resources/KeIDHolder.json). A deployment
// replaces the file with its own package names, store identifier and
// attribution key; the key is a secret and is never written to a log.
//
//   {"bundleIds": {"iOS": "...", "Android": "...", "AppleID": "...", "Ids": {"name": "value"}},
//    "tenjinIds": {"APIKey": "..."}}
//
// A member that is missing or null holds none.

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Resources;
}

namespace KeaSDK {

struct BundleIDs {
    std::optional<std::string> iOS;
    std::optional<std::string> Android;
    std::optional<std::string> AppleID;
    std::map<std::string, std::string> Ids;
};

struct TenjinIds {
    std::optional<std::string> APIKey;
};

struct KeIDHolder {
    BundleIDs bundleIds;
    TenjinIds tenjinIds;

    static constexpr std::string_view ResourcePath = "KeIDHolder";

    // Nullopt when the text is not a JSON object of this shape.
    static std::optional<KeIDHolder> Parse(std::string_view text);
    // The asset of the resource folder; nullopt when it is missing or unreadable.
    static std::optional<KeIDHolder> Load(const engine::Resources& resources);
};

}  // namespace KeaSDK
