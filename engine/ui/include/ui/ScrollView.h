#pragma once
// ScrollView: a viewport that shows a part of a taller (or wider) content
// rectangle and moves it with a drag, the mouse wheel or code. Put it on the
// viewport's node, usually with a Mask and a graphic (so drags that start
// between the content's elements reach it), and set its content: a child
// anchored to the viewport's upper-left corner, such as a column with a
// layout group that fits its height to its children.
//
// The offset is how far the content has moved: x to the left, y up, from
// (0, 0) (its upper-left corner on the viewport's) to the largest offset
// the content's size allows; it is clamped there every frame and whenever it
// is set. A drag moves the content with the pointer; letting go keeps it
// moving and slowing down (Deceleration, the share of the speed left after a
// second). Presses inside the content still click when the pointer has not
// moved past the drag threshold.

#include "core/Component.h"
#include "core/Handle.h"
#include "math/Types.h"
#include "ui/PointerEvent.h"
#include "ui/RectTransform.h"

namespace engine {

class ScrollView final : public Component,
                         public IPointerDownHandler,
                         public IDragHandler,
                         public IScrollHandler {
  public:
    RectTransform* Content() const { return _content.Get(); }
    void SetContent(RectTransform* content) { _content = content; }
    bool Horizontal() const { return _horizontal; }
    bool Vertical() const { return _vertical; }
    void SetAxes(bool horizontal, bool vertical) {
        _horizontal = horizontal;
        _vertical = vertical;
    }
    // Canvas units one step of the wheel moves.
    float WheelStep() const { return _wheelStep; }
    void SetWheelStep(float units) { _wheelStep = units; }
    float Deceleration() const { return _deceleration; }
    void SetDeceleration(float rate) { _deceleration = rate; }

    Vec2 Offset() const;
    void SetOffset(Vec2 offset);
    // The largest offset on each axis: how much of the content lies outside.
    Vec2 MaxOffset() const;
    // Moves the content the least that brings the rectangle (a descendant of
    // the content) wholly into view, or its top into view when it is taller.
    void ScrollIntoView(const RectTransform& target);
    // Canvas units per second, while it coasts after a drag.
    Vec2 Velocity() const { return _velocity; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

  protected:
    void Update() override;
    void LateUpdate() override;

  private:
    // Screen pixels per canvas unit of the viewport.
    Vec2 PixelsPerUnit() const;
    Vec2 Clamped(Vec2 offset) const;

    Handle<RectTransform> _content;
    bool _horizontal = false;
    bool _vertical = true;
    float _wheelStep = 80;
    float _deceleration = 0.135f;
    Vec2 _velocity{0, 0};
    bool _dragging = false;
    bool _movedThisFrame = false;
    int _dragPointer = 0;
    Vec2 _dragSpeed{0, 0};  // of the latest drag events, canvas units per second
};

}  // namespace engine
