/*
 * Samples time-sorted key lists and writes the results onto nodes. ApplyTracks resolves each
 * track's path to a node, samples its four channels through the Sample overloads, and applies the
 * values that exist. FireEvents runs the callbacks whose times fall in a span. Both can run
 * outside code that destroys the owner, so they hold a handle to it and stop once that goes
 * invalid.
 */
#include "scene3d/Keyframes.h"

#include <algorithm>

#include "core/Handle.h"
#include "core/Node.h"
#include "math/Rotation.h"
#include "scene3d/Transform.h"

namespace engine {

namespace {

// The index of the first key after time (keys sorted by time).
template <class T>
size_t UpperKey(const std::vector<Key<T>>& keys, float time) {
    // A key whose time equals the sample time counts as already reached: keys at 0, 1 and 2
    // sampled at 1 give index 2.
    return static_cast<size_t>(std::upper_bound(keys.begin(), keys.end(), time,
                                                [](float t, const Key<T>& k) { return t < k.time; }) -
                               keys.begin());
}

// Holds the first value before the first key and the last value from the last key on, so blend
// runs only between two neighbours. No keys means no value, which leaves that channel of the node
// untouched.
template <class T, class Blend>
std::optional<T> SampleBlended(const std::vector<Key<T>>& keys, float time, Blend blend) {
    if (keys.empty()) {
        return std::nullopt;
    }
    const size_t after = UpperKey(keys, time);
    if (after == 0) {
        return keys.front().value;
    }
    if (after == keys.size()) {
        return keys.back().value;
    }
    const Key<T>& a = keys[after - 1];
    const Key<T>& b = keys[after];
    const float span = b.time - a.time;
    // Keys at 1 and 3 sampled at 1.5 blend with weight 0.5 / 2 = 0.25.
    return span > 0.0f ? blend(a.value, b.value, (time - a.time) / span) : b.value;
}

}  // namespace

std::optional<Vec3> Sample(const std::vector<Key<Vec3>>& keys, float time) {
    return SampleBlended(keys, time, [](const Vec3& a, const Vec3& b, float t) { return a + (b - a) * t; });
}

std::optional<Quat> Sample(const std::vector<Key<Quat>>& keys, float time) {
    return SampleBlended(keys, time, [](const Quat& a, const Quat& b, float t) { return Slerp(a, b, t); });
}

// Switches are stepped, not blended. Before the first key there is no value, so the node keeps its
// own state until then.
std::optional<bool> Sample(const std::vector<Key<bool>>& keys, float time) {
    const size_t after = UpperKey(keys, time);
    if (after == 0) {
        return std::nullopt;
    }
    return keys[after - 1].value;
}

void ApplyTracks(Node& owner, const std::vector<TransformTrack>& tracks, float time) {
    const Handle<Node> keep(&owner);
    for (const TransformTrack& track : tracks) {
        if (!keep.IsValid()) {
            return;
        }
        Node* node = track.path.empty() ? &owner : owner.Find(track.path);
        if (node == nullptr) {
            continue;
        }
        const auto position = Sample(track.position, time);
        const auto rotation = Sample(track.rotation, time);
        const auto scale = Sample(track.scale, time);
        // A track that only switches activation must not add a Transform to its node.
        if (position || rotation || scale) {
            Transform& t = Transform::Ensure(*node);
            if (position) {
                t.SetLocalPosition(*position);
            }
            if (rotation) {
                t.SetLocalRotation(*rotation);
            }
            if (scale) {
                t.SetLocalScale(*scale);
            }
        }
        // Activation last: it may run enable steps that look at the pose.
        if (const auto active = Sample(track.active, time); active && node->ActiveSelf() != *active) {
            // Reached only when the state differs, so a held key does not call SetActive again on
            // every evaluation.
            node->SetActive(*active);
        }
    }
}

void FireEvents(Node& owner, const std::vector<EventKey>& events, float from, float to, bool includeFrom) {
    const Handle<Node> keep(&owner);
    for (const EventKey& key : events) {
        // The span is open at from and closed at to, so back-to-back spans fire a key on their
        // shared edge once. includeFrom lets a run from the start catch keys at time 0.
        const bool inside = (key.time > from || (includeFrom && key.time == from)) && key.time <= to;
        if (inside && key.callback) {
            key.callback(owner);
            if (!keep.IsValid()) {
                return;
            }
        }
    }
}

// Track keys are sorted, so their last one is enough; events are scanned in full and may be in any
// order. With no keys the result is 0.
float LastKeyTime(const std::vector<TransformTrack>& tracks, const std::vector<EventKey>& events) {
    float last = 0;
    auto consider = [&last](const auto& keys) {
        if (!keys.empty()) {
            last = std::max(last, keys.back().time);
        }
    };
    for (const TransformTrack& track : tracks) {
        consider(track.position);
        consider(track.rotation);
        consider(track.scale);
        consider(track.active);
    }
    for (const EventKey& key : events) {
        last = std::max(last, key.time);
    }
    return last;
}

}  // namespace engine
