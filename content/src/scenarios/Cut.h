#pragma once
// Cut: the fluent author of a cutscene's timeline. Each call keys one thing
// for a node below the scene's director (named by its path, "Fleet/Ship2"),
// so a scene's script reads as what happens when:
//
//     Cut cut(12);
//     cut.Camera(0, 4, {0, 6, -30}, {0, 8, -18}, {0, 3, 0}, {0, 3, 0})
//        .Arc("Shot1", 2.0f, 3.1f, muzzle, target, 6)
//        .Burst(3.1f, "Splash", 40);
//
// Glides and arcs are sampled into keys (eased, curved), since the tracks
// themselves blend linearly between keys.

#include <functional>
#include <memory>
#include <string>

#include "math/Types.h"
#include "scene3d/Timeline.h"

namespace content::scenarios {

// The node the scene's camera sits on, below the director.
inline constexpr const char* CameraPath = "Camera";

class Cut {
  public:
    explicit Cut(float duration);

    // A key of local position, rotation (Euler degrees) or uniform scale.
    Cut& Place(const std::string& path, float time, const engine::Vec3& position);
    Cut& Turn(const std::string& path, float time, const engine::Vec3& degrees);
    Cut& Size(const std::string& path, float time, float scale);
    Cut& Show(const std::string& path, float time);
    Cut& Hide(const std::string& path, float time);
    // Eased (in and out) from one place and turn to another between two times.
    Cut& Glide(const std::string& path, float from, float to, const engine::Vec3& start,
               const engine::Vec3& end, const engine::Vec3& startTurn, const engine::Vec3& endTurn);
    // The camera flies from one eye point to another, looking from one target
    // to another, eased in and out.
    Cut& Camera(float from, float to, const engine::Vec3& eyeStart, const engine::Vec3& eyeEnd,
                const engine::Vec3& targetStart, const engine::Vec3& targetEnd);
    // A shot in flight: shown at from, on a curve height units above the line
    // between the points, hidden when it lands at to.
    Cut& Arc(const std::string& path, float from, float to, const engine::Vec3& start,
             const engine::Vec3& end, float height);
    // Particles of the node at path: count of them at once, or a steady
    // stream started and stopped.
    Cut& Burst(float time, const std::string& path, int count);
    Cut& Emit(float time, const std::string& path);
    Cut& StopEmitting(float time, const std::string& path);
    // Any call at a time, with the director's node.
    Cut& At(float time, std::string name, std::function<void(engine::Node& director)> call);

    std::shared_ptr<const engine::Timeline> Make() const { return _timeline; }
    float Duration() const { return _timeline->duration; }

  private:
    engine::TransformTrack& Track(const std::string& path);

    std::shared_ptr<engine::Timeline> _timeline;
};

}  // namespace content::scenarios
