/*
 * Gathers a scene's script into one Timeline, as keys on a track per node path and as timed
 * events. Both are inserted in order of time, so a script may make its calls in any order; only
 * entries with equal times keep the order of the calls. Moves along a curve are sampled into plain
 * keys at once, while particle calls become events that look up their node when they run. Make
 * hands out the same timeline these calls write to, so later calls still change it.
 */
#include "scenarios/Cut.h"

#include <algorithm>

#include "core/Log.h"
#include "core/Node.h"
#include "math/Rotation.h"
#include "scene3d/ParticleSystem.h"

namespace content::scenarios {

namespace {
// Keys a glide or an arc is sampled into.
constexpr int Samples = 12;

// Flat at both ends: 0 gives 0, 0.25 gives about 0.16, 0.5 gives 0.5 and 1 gives 1.
float EaseInOut(float t) {
    return t * t * (3 - 2 * t);
}

// A key goes behind those with the same time, and none is replaced. Two camera moves that meet at
// 4.2 thus keep both keys there, the end of the first before the start of the second.
template <class T>
void Insert(std::vector<engine::Key<T>>& keys, float time, const T& value) {
    auto at = std::upper_bound(keys.begin(), keys.end(), time,
                               [](float t, const engine::Key<T>& key) { return t < key.time; });
    keys.insert(at, {time, value});
}

// A missing node and a node without particles both log an error and give null, so the events skip
// their effect and the cutscene plays on.
engine::ParticleSystem* ParticlesAt(engine::Node& director, const std::string& path) {
    engine::Node* node = director.Find(path);
    engine::ParticleSystem* particles =
        node != nullptr ? node->GetComponent<engine::ParticleSystem>() : nullptr;
    if (particles == nullptr) {
        engine::Log::Error("Cutscene: no particles at " + director.Name() + "/" + path);
    }
    return particles;
}
}  // namespace

Cut::Cut(float duration) : _timeline(std::make_shared<engine::Timeline>()) {
    _timeline->duration = duration;
}

// Finds the track by its exact path or adds an empty one. A misspelt path is not noticed here; it
// just gets a track of its own.
engine::TransformTrack& Cut::Track(const std::string& path) {
    for (engine::TransformTrack& track : _timeline->tracks) {
        if (track.path == path) {
            return track;
        }
    }
    engine::TransformTrack& track = _timeline->tracks.emplace_back();
    track.path = path;
    return track;
}

Cut& Cut::Place(const std::string& path, float time, const engine::Vec3& position) {
    Insert(Track(path).position, time, position);
    return *this;
}

Cut& Cut::Turn(const std::string& path, float time, const engine::Vec3& degrees) {
    Insert(Track(path).rotation, time, engine::Euler(degrees));
    return *this;
}

Cut& Cut::Size(const std::string& path, float time, float scale) {
    Insert(Track(path).scale, time, engine::Vec3(scale));
    return *this;
}

Cut& Cut::Show(const std::string& path, float time) {
    Insert(Track(path).active, time, true);
    return *this;
}

Cut& Cut::Hide(const std::string& path, float time) {
    Insert(Track(path).active, time, false);
    return *this;
}

Cut& Cut::Glide(const std::string& path, float from, float to, const engine::Vec3& start,
                const engine::Vec3& end, const engine::Vec3& startTurn, const engine::Vec3& endTurn) {
    // The turns are blended as quaternions, not angle by angle.
    const engine::Quat a = engine::Euler(startTurn), b = engine::Euler(endTurn);
    engine::TransformTrack& track = Track(path);
    // Both ends are included, which makes 13 keys. Times are evenly spaced and only the values are
    // eased: a glide from 10 to 12 has its fourth key at 10.5, about 16% of the way.
    for (int i = 0; i <= Samples; ++i) {
        const float t = static_cast<float>(i) / Samples;
        const float eased = EaseInOut(t);
        const float time = from + (to - from) * t;
        Insert(track.position, time, glm::mix(start, end, eased));
        Insert(track.rotation, time, engine::Slerp(a, b, eased));
    }
    return *this;
}

Cut& Cut::Camera(float from, float to, const engine::Vec3& eyeStart, const engine::Vec3& eyeEnd,
                 const engine::Vec3& targetStart, const engine::Vec3& targetEnd) {
    // The view is worked out anew at each sample from the eased eye and target, so the camera
    // keeps facing a target that moves. The two must not meet, or there is no direction to look
    // in.
    engine::TransformTrack& track = Track(CameraPath);
    for (int i = 0; i <= Samples; ++i) {
        const float t = static_cast<float>(i) / Samples;
        const float eased = EaseInOut(t);
        const float time = from + (to - from) * t;
        const engine::Vec3 eye = glm::mix(eyeStart, eyeEnd, eased);
        const engine::Vec3 target = glm::mix(targetStart, targetEnd, eased);
        Insert(track.position, time, eye);
        Insert(track.rotation, time, engine::LookRotation(target - eye));
    }
    return *this;
}

Cut& Cut::Arc(const std::string& path, float from, float to, const engine::Vec3& start,
              const engine::Vec3& end, float height) {
    engine::TransformTrack& track = Track(path);
    for (int i = 0; i <= Samples; ++i) {
        const float t = static_cast<float>(i) / Samples;
        // A parabola that is 0 at both ends and height in the middle: with height 6 it lifts 4.5
        // at a quarter of the way. Time is not eased, so the shot crosses at a steady speed.
        const engine::Vec3 lift(0, 4 * height * t * (1 - t), 0);
        Insert(track.position, from + (to - from) * t, glm::mix(start, end, t) + lift);
    }
    // Nothing is keyed before from, so the node itself must start hidden.
    return Show(path, from).Hide(path, to);
}

// The event runs long after this call has returned, so path and count are captured by value.
Cut& Cut::Burst(float time, const std::string& path, int count) {
    return At(time, "Burst " + path, [path, count](engine::Node& director) {
        if (engine::ParticleSystem* particles = ParticlesAt(director, path)) {
            particles->Emit(count);
        }
    });
}

// Play goes by the effect's own emission rate. Of the effects in Effects.cpp this suits Fire and
// Bubbles; the others have a rate of 0 and need Burst.
Cut& Cut::Emit(float time, const std::string& path) {
    return At(time, "Emit " + path, [path](engine::Node& director) {
        if (engine::ParticleSystem* particles = ParticlesAt(director, path)) {
            particles->Play();
        }
    });
}

Cut& Cut::StopEmitting(float time, const std::string& path) {
    return At(time, "Stop " + path, [path](engine::Node& director) {
        if (engine::ParticleSystem* particles = ParticlesAt(director, path)) {
            particles->Stop();
        }
    });
}

// Sorted like the keys, so events with equal times stay in the order they were added.
Cut& Cut::At(float time, std::string name, std::function<void(engine::Node& director)> call) {
    engine::EventKey key{time, std::move(name), std::move(call)};
    auto at = std::upper_bound(_timeline->events.begin(), _timeline->events.end(), time,
                               [](float t, const engine::EventKey& k) { return t < k.time; });
    _timeline->events.insert(at, std::move(key));
    return *this;
}

}  // namespace content::scenarios
