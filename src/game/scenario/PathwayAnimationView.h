#pragma once
// PathwayAnimationView: a path of segments that builds itself piece by
// piece. The segments are its own node (index 0, never moved) and every node
// below it in hierarchy order; when created it records each further
// segment's local position and scale and hides it.
//   ShowAnimated  every segment i drops in timePerSegment * i seconds after
//                 the call: from 30 units above its place to 0.2 below it in
//                 timeForSwitch, then up onto its place in half that
//   ScaleUp(i)    swells to 1.3 times its size and back, after the same wait
//   ScaleDown(i)  shrinks to nothing, after the same wait
//   HideAnimated  hides every segment at once; Hide(i) one
// The waits are real seconds (the time scale does not stretch them); the
// moves are tweens in game time. An index outside 1..count-1 is logged and
// ignored.

#include <vector>

#include "core/Component.h"
#include "core/Handle.h"
#include "core/Node.h"
#include "math/Types.h"

namespace Game {

class PathwayAnimationView final : public engine::Component {
  public:
    // --- Authored ---
    float timePerSegment = 0.1f;
    float timeForSwitch = 0.3f;

    // Called by the cutscene's timeline.
    void ShowAnimated();
    void HideAnimated();
    void FallDown(int i);
    void ScaleUp(int i);
    void ScaleDown(int i);
    void Hide(int i);

    // Own node included.
    size_t SegmentCount() const { return _segments.size(); }

  protected:
    void Awake() override;

  private:
    // The segment, or null (logged) when i names none that can move.
    engine::Node* Segment(int i, const char* operation) const;
    float Wait(int i) const;

    std::vector<engine::Handle<engine::Node>> _segments;
    std::vector<engine::Vec3> _segmentsScale;
    std::vector<engine::Vec3> _segmentsPosition;
};

}  // namespace Game
