/*
 * Builds the scene's shared clips from lists of keys. Each public function makes its clip on the
 * first call and returns the same one afterwards. Scale keys replace the size set on the animated
 * child, so an object's own size belongs on the node above it.
 */
#include "world/Clips.h"

#include <memory>

namespace content::world {

namespace {
using Keys = std::vector<engine::Key<engine::Vec3>>;

// Pass an empty list for a property that the clip isn't meant to move.
engine::ClipRef Clip(const char* name, bool loop, Keys position, Keys scale) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = name;
    clip->loop = loop;
    engine::TransformTrack track;
    track.path = AnimatedChild;
    track.position = std::move(position);
    track.scale = std::move(scale);
    clip->tracks.push_back(std::move(track));
    return clip;
}

engine::Vec3 Up(float y) {
    return {0, y, 0};
}
}  // namespace

engine::ClipRef ScaleIn() {
    static const engine::ClipRef clip =
        Clip("ScaleIn", false, {},
             {{0, engine::Vec3(0.05f)}, {0.25f, engine::Vec3(1.18f)}, {0.4f, engine::Vec3(1)}});
    return clip;
}

// The squash to 0.8 of the height falls on the first landing, at 0.28, and is gone by 0.4, before
// the second landing at 0.56.
engine::ClipRef Bounce() {
    static const engine::ClipRef clip =
        Clip("Bounce", false,
             {{0, Up(1.6f)},
              {0.28f, Up(0)},
              {0.42f, Up(0.35f)},
              {0.56f, Up(0)},
              {0.64f, Up(0.08f)},
              {0.72f, Up(0)}},
             {{0, engine::Vec3(1)}, {0.28f, {1.15f, 0.8f, 1.15f}}, {0.4f, engine::Vec3(1)}});
    return clip;
}

engine::ClipRef Pulse() {
    static const engine::ClipRef clip = Clip(
        "Pulse", true, {}, {{0, engine::Vec3(1)}, {0.6f, {1.12f, 1.6f, 1.12f}}, {1.2f, engine::Vec3(1)}});
    return clip;
}

// The first and last keys match, so the loop doesn't jump. Heights are in the parent's units:
// under a chest scaled by 1.5, the 0.3 becomes 0.45.
engine::ClipRef Bob() {
    static const engine::ClipRef clip = Clip("Bob", true, {{0, Up(0)}, {0.8f, Up(0.3f)}, {1.6f, Up(0)}}, {});
    return clip;
}

engine::ClipRef Grow() {
    static const engine::ClipRef clip = Clip("Grow", false, {{0, Up(-0.6f)}, {1.5f, Up(0.3f)}, {3, Up(0)}},
                                             {{0, engine::Vec3(0.55f)},
                                              {1, {0.7f, 0.8f, 0.7f}},
                                              {2, {0.9f, 0.95f, 0.9f}},
                                              {2.6f, engine::Vec3(1.06f)},
                                              {3, engine::Vec3(1)}});
    return clip;
}

}  // namespace content::world
