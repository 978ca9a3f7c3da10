#pragma once
// The state a checkpoint holds: what the program describes of itself (a
// JSON object from its digest function, read through its stable state
// descriptions) and what the engine adds: "scene" (the active build index)
// and "random" (where the random source stands). It is kept flat, path to
// value ("/levels/3/level": 2), so a checkpoint stores only what changed and
// a replay can name what differs.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {
class Engine;
}

namespace engine::replay {

using Digest = std::function<nlohmann::json(Engine&)>;
using FlatState = std::map<std::string, nlohmann::json>;

// Every leaf of the value under its JSON pointer; an empty object or array is a leaf.
FlatState Flatten(const nlohmann::json& value);
// The program's digest with the engine's parts added.
nlohmann::json DescribeState(Engine& engine, const Digest& digest);
// The same, flat.
FlatState TakeState(Engine& engine, const Digest& digest);

// {"set": {...}, "gone": [...]} turning `from` into `to`, each part only when not empty.
nlohmann::json Changes(const FlatState& from, const FlatState& to);
// False when the changes are not of that form.
bool ApplyChanges(FlatState& state, const nlohmann::json& changes);

struct Difference {
    std::string path;
    std::optional<nlohmann::json> recorded;  // none: not in that state
    std::optional<nlohmann::json> replayed;
};
std::vector<Difference> Compare(const FlatState& recorded, const FlatState& replayed);
// "money: recorded 120, replayed 140" (a path without its leading slash).
std::string Describe(const Difference& difference);

}  // namespace engine::replay
