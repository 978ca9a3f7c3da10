/*
 * Reveals and hides a path built from the nodes below this one. Awake must run first: it flattens
 * the hierarchy into _segments, records the rest positions and scales and switches the segments
 * off. The animations then fetch a segment by index through Segment, delay it by Wait and tween it
 * in real time, using the recorded values. Index 0 is this node itself and is never animated.
 */
#include "game/scenario/PathwayAnimationView.h"

#include <string>

#include "core/Log.h"
#include "scene3d/Transform.h"
#include "tween/SceneTweens.h"
#include "tween/Tweens.h"

namespace Game {

namespace {
constexpr float DropHeight = 30;
constexpr float Overshoot = 0.2f;
constexpr float Swell = 1.3f;

// Depth first, each parent before its children: a root with children A and B, where A has a child
// C, gives root, A, C, B. This order also decides which segment appears first.
void Collect(engine::Node& node, std::vector<engine::Handle<engine::Node>>& into) {
    into.emplace_back(node);
    for (const auto& child : node.Children()) {
        Collect(*child, into);
    }
}
}  // namespace

void PathwayAnimationView::Awake() {
    Collect(GetNode(), _segments);
    // Slot 0 keeps a placeholder so that the three lists share the same indexes.
    _segmentsScale.assign(_segments.size(), engine::Vec3(1));
    _segmentsPosition.assign(_segments.size(), engine::Vec3(0));
    for (size_t i = 1; i < _segments.size(); ++i) {
        engine::Node& segment = *_segments[i];
        const engine::Transform& transform = engine::Transform::Ensure(segment);
        _segmentsScale[i] = transform.LocalScale();
        _segmentsPosition[i] = transform.LocalPosition();
        segment.SetActive(false);
    }
}

engine::Node* PathwayAnimationView::Segment(int i, const char* operation) const {
    // Index 0 is refused like one past the end: with 4 nodes, 1 to 3 pass. Testing for i below 1
    // first keeps negative values out of the unsigned cast.
    if (i < 1 || static_cast<size_t>(i) >= _segments.size()) {
        engine::Log::Error(std::string("PathwayAnimationView.") + operation + ": no segment " +
                           std::to_string(i) + " (the path has " + std::to_string(_segments.size()) +
                           " nodes)");
        return nullptr;
    }
    return _segments[static_cast<size_t>(i)].Get();
}

// The delay grows with the index, which staggers the segments: a timePerSegment of 0.1 gives
// segment 1 a delay of 0.1 and segment 3 one of 0.3.
float PathwayAnimationView::Wait(int i) const {
    return timePerSegment * static_cast<float>(i);
}

void PathwayAnimationView::ShowAnimated() {
    for (size_t i = 1; i < _segments.size(); ++i) {
        FallDown(static_cast<int>(i));
    }
}

void PathwayAnimationView::HideAnimated() {
    for (size_t i = 1; i < _segments.size(); ++i) {
        Hide(static_cast<int>(i));
    }
}

// Drops the segment from 30 above its rest place to 0.2 below it, then lifts it back in half the
// time. For a rest height of 1, y goes 31, 0.8, 1.
void PathwayAnimationView::FallDown(int i) {
    engine::Node* segment = Segment(i, "FallDown");
    if (segment == nullptr) {
        return;
    }
    const engine::Vec3 place = _segmentsPosition[static_cast<size_t>(i)];
    // Copied to a local so that the delayed step captures values and not this component.
    const float settle = timeForSwitch;
    engine::Handle<engine::Node> handle(segment);
    engine::tween::Call(
        GetEngine(), handle, Wait(i),
        [handle, place, settle] {
            engine::Node* node = handle.Get();
            engine::Transform& transform = engine::Transform::Ensure(*node);
            // Moved to the top before it is switched on, so it does not show at its old place
            // first.
            transform.SetLocalPosition(place + engine::Vec3(0, DropHeight, 0));
            node->SetActive(true);
            engine::tween::LocalMoveTo(transform, place - engine::Vec3(0, Overshoot, 0), settle)
                .OnComplete([&transform, place, settle] {
                    engine::tween::LocalMoveTo(transform, place, settle * 0.5f);
                });
        },
        engine::tween::TimeMode::Real);
}

// Swells to 1.3 times the recorded scale, then settles back to it: 2 goes to 2.6, then 2. It does
// not switch the segment on, so an inactive one stays inactive.
void PathwayAnimationView::ScaleUp(int i) {
    engine::Node* segment = Segment(i, "ScaleUp");
    if (segment == nullptr) {
        return;
    }
    const engine::Vec3 size = _segmentsScale[static_cast<size_t>(i)];
    const float settle = timeForSwitch;
    engine::Handle<engine::Node> handle(segment);
    engine::tween::Call(
        GetEngine(), handle, Wait(i),
        [handle, size, settle] {
            engine::Transform& transform = engine::Transform::Ensure(*handle.Get());
            engine::tween::ScaleTo(transform, size * Swell, settle).OnComplete([&transform, size, settle] {
                engine::tween::ScaleTo(transform, size, settle * 0.5f);
            });
        },
        engine::tween::TimeMode::Real);
}

// Shrinks the segment to zero but leaves it active. The recorded scale is untouched, so ScaleUp
// can bring it back.
void PathwayAnimationView::ScaleDown(int i) {
    engine::Node* segment = Segment(i, "ScaleDown");
    if (segment == nullptr) {
        return;
    }
    const float settle = timeForSwitch;
    engine::Handle<engine::Node> handle(segment);
    engine::tween::Call(
        GetEngine(), handle, Wait(i),
        [handle, settle] {
            engine::tween::ScaleTo(engine::Transform::Ensure(*handle.Get()), engine::Vec3(0), settle);
        },
        engine::tween::TimeMode::Real);
}

void PathwayAnimationView::Hide(int i) {
    if (engine::Node* segment = Segment(i, "Hide")) {
        segment->SetActive(false);
    }
}

}  // namespace Game
