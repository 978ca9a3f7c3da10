/*
 * Turns the identifier asset's JSON text into a KeIDHolder value, all or nothing. Load fetches the
 * text and hands it to Parse, which reads the nested objects through two small helpers. A member
 * of the wrong kind makes a helper throw, and Parse turns that into nullopt, so a caller never
 * gets a half-filled asset.
 */
#include "publisher/core/KeIDHolder.h"

#include <nlohmann/json.hpp>

#include "core/Resources.h"

namespace KeaSDK {

namespace {

// A text member, none when missing or null; throws on any other kind.
std::optional<std::string> OptionalText(const nlohmann::json& object, const char* name) {
    auto it = object.find(name);
    if (it == object.end() || it->is_null()) {
        return std::nullopt;
    }
    return it->get<std::string>();
}

const nlohmann::json& OptionalObject(const nlohmann::json& object, const char* name) {
    // Static because a reference to it is returned; a local object would dangle.
    static const nlohmann::json empty = nlohmann::json::object();
    auto it = object.find(name);
    if (it == object.end() || it->is_null()) {
        return empty;
    }
    if (!it->is_object()) {
        throw nlohmann::json::type_error::create(302, std::string(name) + " is not an object", nullptr);
    }
    return *it;
}

}  // namespace

std::optional<KeIDHolder> KeIDHolder::Parse(std::string_view text) {
    try {
        const nlohmann::json root = nlohmann::json::parse(text);
        // find on an array or a number just reports nothing found, so without this check such a
        // text would give an empty asset instead of nullopt.
        if (!root.is_object()) {
            return std::nullopt;
        }
        KeIDHolder asset;
        const nlohmann::json& bundle = OptionalObject(root, "bundleIds");
        asset.bundleIds.iOS = OptionalText(bundle, "iOS");
        asset.bundleIds.Android = OptionalText(bundle, "Android");
        asset.bundleIds.AppleID = OptionalText(bundle, "AppleID");
        // Unlike the optional members, a null value here throws and fails the whole parse.
        for (const auto& [name, value] : OptionalObject(bundle, "Ids").items()) {
            asset.bundleIds.Ids[name] = value.get<std::string>();
        }
        asset.tenjinIds.APIKey = OptionalText(OptionalObject(root, "tenjinIds"), "APIKey");
        return asset;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

std::optional<KeIDHolder> KeIDHolder::Load(const engine::Resources& resources) {
    std::optional<engine::DataAsset> data = resources.LoadData(ResourcePath);
    if (!data) {
        return std::nullopt;
    }
    return Parse(data->content);
}

}  // namespace KeaSDK
