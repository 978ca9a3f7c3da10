#pragma once
// PointerEvent and the handler interfaces of the event system.
//
// A component receives an event by implementing its interface. The event goes
// to the topmost element under the pointer and, when that element has no
// handler for it, to its nearest ancestor that has one: every enabled handler
// component of that node receives it.
//
// Pointer ids: fingers 0, 1, 2...; the mouse buttons -1 (left), -2 (right),
// -3 (middle).

#include "core/Handle.h"
#include "math/Types.h"

namespace engine {

class Node;

enum class PointerButton { Primary, Secondary, Middle };

inline constexpr int LeftMousePointerId = -1;
inline constexpr int RightMousePointerId = -2;
inline constexpr int MiddleMousePointerId = -3;

struct PointerEvent {
    int pointerId = 0;
    PointerButton button = PointerButton::Primary;  // fingers are primary
    Vec2 position{0, 0};                            // screen pixels
    Vec2 delta{0, 0};                               // since the previous event of this pointer
    Vec2 pressPosition{0, 0};                       // where it went down
    Vec2 scrollDelta{0, 0};
    bool dragging = false;        // moved past the drag threshold towards a drag handler
    Handle<Node> pressedElement;  // the element hit when it went down
};

class IPointerDownHandler {
  public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

// Goes to the handler found at the press, wherever the pointer is released.
class IPointerUpHandler {
  public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

// A release over the same click handler as the press, with no drag between.
class IPointerClickHandler {
  public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

// Goes to the handler found at the press, each frame the pointer moves once
// it is past the drag threshold.
class IDragHandler {
  public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEvent& event) = 0;
};

class IScrollHandler {
  public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(const PointerEvent& event) = 0;
};

class ISelectHandler {
  public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
};

class IDeselectHandler {
  public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect() = 0;
};

}  // namespace engine
