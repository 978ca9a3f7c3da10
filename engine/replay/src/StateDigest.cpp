/*
 * Turns an engine's state into a flat map from JSON pointer paths to leaf values, so that two
 * moments can be compared path by path. TakeState describes the engine and flattens the result.
 * Changes reduces two flat states to a small JSON delta, which ApplyChanges plays onto the earlier
 * one to reach the later. Compare lists the paths where a recorded and a replayed state differ,
 * and Describe words one such difference.
 */
#include "replay/StateDigest.h"

#include <cstdio>

#include "core/Engine.h"

namespace engine::replay {

namespace {

// A key as one JSON pointer step: "~" and "/" escaped.
std::string PointerStep(const std::string& key) {
    std::string out;
    for (char c : key) {
        // Each character is mapped once, so an escape is never escaped again: "a/b~" becomes
        // "a~1b~0".
        out += c == '~' ? "~0" : c == '/' ? "~1" : std::string(1, c);
    }
    return out;
}

// {"a": [5, {}]} gives "/a/0" = 5 and "/a/1" = {}. Empty objects and arrays are kept as leaves, so
// an empty one still differs from a missing one.
void FlattenInto(const nlohmann::json& value, const std::string& path, FlatState& out) {
    if (value.is_object() && !value.empty()) {
        for (const auto& [key, item] : value.items()) {
            FlattenInto(item, path + "/" + PointerStep(key), out);
        }
    } else if (value.is_array() && !value.empty()) {
        for (size_t i = 0; i < value.size(); ++i) {
            FlattenInto(value[i], path + "/" + std::to_string(i), out);
        }
    } else {
        out.emplace(path, value);
    }
}

// Walks two states in path order, calling `visit` with each path and its
// value in either (null pointer where it has none).
template <class Visit>
void WalkTogether(const FlatState& first, const FlatState& second, Visit visit) {
    auto a = first.begin();
    auto b = second.begin();
    while (a != first.end() || b != second.end()) {
        // The end tests come first so that an end iterator is never read. With paths /a, /c and
        // /b, /c the visits are /a (first only), /b (second only), then /c with both values.
        if (b == second.end() || (a != first.end() && a->first < b->first)) {
            visit(a->first, &a->second, nullptr);
            ++a;
        } else if (a == first.end() || b->first < a->first) {
            visit(b->first, nullptr, &b->second);
            ++b;
        } else {
            visit(a->first, &a->second, &b->second);
            ++a;
            ++b;
        }
    }
}

std::optional<nlohmann::json> Maybe(const nlohmann::json* value) {
    return value ? std::optional<nlohmann::json>(*value) : std::nullopt;
}

// Invalid UTF-8 is replaced, because dump would otherwise throw on it.
std::string Text(const std::optional<nlohmann::json>& value) {
    return value ? value->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) : "nothing";
}

}  // namespace

FlatState Flatten(const nlohmann::json& value) {
    FlatState out;
    FlattenInto(value, "", out);
    return out;
}

nlohmann::json DescribeState(Engine& engine, const Digest& digest) {
    nlohmann::json state = digest ? digest(engine) : nlohmann::json::object();
    // Named entries are added below, which needs an object, so any other digest is wrapped in one.
    // A digest's own "scene" or "random" is overwritten.
    if (!state.is_object()) {
        state = {{"digest", std::move(state)}};
    }
    state["scene"] = engine.Scenes().ActiveSceneIndex();
    // Sixteen hex digits and the terminator; a state of 255 reads "00000000000000ff".
    char random[17];
    std::snprintf(random, sizeof random, "%016llx",
                  static_cast<unsigned long long>(engine.GetRandom().State()));
    state["random"] = random;
    return state;
}

FlatState TakeState(Engine& engine, const Digest& digest) {
    return Flatten(DescribeState(engine, digest));
}

// From {/a: 1, /b: 2} to {/a: 1, /c: 3} this gives {"set": {"/c": 3}, "gone": ["/b"]}. Equal
// states give an empty object.
nlohmann::json Changes(const FlatState& from, const FlatState& to) {
    nlohmann::json set = nlohmann::json::object();
    nlohmann::json gone = nlohmann::json::array();
    WalkTogether(from, to,
                 [&](const std::string& path, const nlohmann::json* before, const nlohmann::json* after) {
                     if (after == nullptr) {
                         gone.push_back(path);
                     } else if (before == nullptr || *before != *after) {
                         set[path] = *after;
                     }
                 });
    nlohmann::json changes = nlohmann::json::object();
    if (!set.empty()) {
        changes["set"] = std::move(set);
    }
    if (!gone.empty()) {
        changes["gone"] = std::move(gone);
    }
    return changes;
}

// Either part may be absent, so an empty object is valid and changes nothing. Entries are applied
// as they are read: after a false return the state may hold some of the changes.
bool ApplyChanges(FlatState& state, const nlohmann::json& changes) {
    if (!changes.is_object()) {
        return false;
    }
    if (auto set = changes.find("set"); set != changes.end()) {
        if (!set->is_object()) {
            return false;
        }
        for (const auto& [path, value] : set->items()) {
            state[path] = value;
        }
    }
    if (auto gone = changes.find("gone"); gone != changes.end()) {
        if (!gone->is_array()) {
            return false;
        }
        for (const auto& path : *gone) {
            if (!path.is_string()) {
                return false;
            }
            state.erase(path.get<std::string>());
        }
    }
    return true;
}

std::vector<Difference> Compare(const FlatState& recorded, const FlatState& replayed) {
    std::vector<Difference> out;
    WalkTogether(recorded, replayed,
                 [&out](const std::string& path, const nlohmann::json* was, const nlohmann::json* is) {
                     if (was == nullptr || is == nullptr || *was != *is) {
                         out.push_back({path, Maybe(was), Maybe(is)});
                     }
                 });
    return out;
}

std::string Describe(const Difference& difference) {
    // Drops the leading "/", so "/scene" reads "scene". The path is empty when the whole state is
    // one leaf, and substr(1) would throw on it.
    const std::string name = difference.path.empty() ? "the state" : difference.path.substr(1);
    return name + ": recorded " + Text(difference.recorded) + ", replayed " + Text(difference.replayed);
}

}  // namespace engine::replay
