#pragma once
// The parameter maps of the bundle's calls. Both keep insertion order, as the
// events and log lines list their entries in the order they were given.
//   ParameterMap: name to any value (text, number, boolean) - "map string to object"
//   StringMap:    name to text

#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace KeaSDK {

using ParameterMap = nlohmann::ordered_map<std::string, nlohmann::json>;
using StringMap = nlohmann::ordered_map<std::string, std::string>;

// Pays out a rewarded video; the map is the one given with the show request, if any.
using RewardDelegate = std::function<void(const std::optional<ParameterMap>& parameters)>;

// A value as the bundle writes it in log lines: texts as they are, booleans as
// True/False, numbers in the general form.
std::string ValueText(const nlohmann::json& value);

// The map as one JSON object, for outside services that take JSON.
nlohmann::ordered_json ToJson(const ParameterMap& parameters);

}  // namespace KeaSDK
