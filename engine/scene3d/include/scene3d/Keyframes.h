#pragma once
// Keyed tracks shared by animation clips and timelines (keys sorted by time): local position,
// rotation and scale of a node, its activation, and event keys.
//
// Sampling: positions and scales blend linearly between keys, rotations the
// short way round; before the first key and after the last the end key holds.
// Activation steps: the last key at or before the time rules; before the
// first key the node is left as it is.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "math/Types.h"

namespace engine {

class Node;

template <class T>
struct Key {
    float time = 0;
    T value{};
};

struct TransformTrack {
    // The animated node below the player's node by names separated by '/'
    // ("Hull/Mast"); empty for the player's node itself.
    std::string path;
    std::vector<Key<Vec3>> position;
    std::vector<Key<Quat>> rotation;
    std::vector<Key<Vec3>> scale;
    std::vector<Key<bool>> active;
};

// Called with the player's node when playback passes time.
struct EventKey {
    float time = 0;
    std::string name;
    std::function<void(Node& owner)> callback;
};

std::optional<Vec3> Sample(const std::vector<Key<Vec3>>& keys, float time);
std::optional<Quat> Sample(const std::vector<Key<Quat>>& keys, float time);
std::optional<bool> Sample(const std::vector<Key<bool>>& keys, float time);

// Poses the nodes of the tracks at time. A track whose node is missing is
// skipped; a node without a Transform gets one when a pose key needs it.
void ApplyTracks(Node& owner, const std::vector<TransformTrack>& tracks, float time);

// Runs, in key order, the event keys that playback reaches going from one
// time to another: from < time <= to, and time == from too when includeFrom
// (a play starting there).
void FireEvents(Node& owner, const std::vector<EventKey>& events, float from, float to, bool includeFrom);

// The last key time of all tracks and events.
float LastKeyTime(const std::vector<TransformTrack>& tracks, const std::vector<EventKey>& events);

}  // namespace engine
