/*
 * Turns parameter values into log text and whole maps into JSON; the two functions work
 * independently of each other.
 */
#include "publisher/core/ParameterMap.h"

#include "core/TextForm.h"

namespace KeaSDK {

std::string ValueText(const nlohmann::json& value) {
    switch (value.type()) {
        case nlohmann::json::value_t::string:
            return value.get<std::string>();
        case nlohmann::json::value_t::boolean:
            return engine::ToText(value.get<bool>());
        case nlohmann::json::value_t::number_integer:
            return std::to_string(value.get<long long>());
        case nlohmann::json::value_t::number_unsigned:
            return std::to_string(value.get<unsigned long long>());
        case nlohmann::json::value_t::number_float:
            return engine::ToText(value.get<double>());
        case nlohmann::json::value_t::null:
            return {};
        default:
            // Arrays and objects become compact JSON, so texts inside them keep their quotes,
            // unlike a plain text value.
            return value.dump();
    }
}

nlohmann::ordered_json ToJson(const ParameterMap& parameters) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const auto& [key, value] : parameters) {
        // The two JSON types differ, so each value passes through its text. Only the top level
        // keeps insertion order: nested objects arrive sorted by key.
        object[key] = nlohmann::ordered_json::parse(value.dump());
    }
    return object;
}

}  // namespace KeaSDK
