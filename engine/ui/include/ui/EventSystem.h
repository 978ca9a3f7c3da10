#pragma once
// EventSystem: routes the pointer to interface elements. One per engine:
// engine.Extension<engine::EventSystem>(); canvases register with it.
//
// Each frame, in the input phase and after Input has applied the frame's
// changes (the event system makes Input first, so Input's listener runs
// before its own), it turns every finger and mouse button into pointer
// events, in this order per pointer: down, drag, up, click. Then the scroll
// wheel, at the mouse position.
//
//   down    to the topmost element under the pointer (see PointerEvent.h);
//           first the selection is cleared when the press is not on the
//           selected element, then its handler may select
//   drag    once the pointer is more than DragThreshold pixels from where it
//           went down, and only towards a drag handler found at the press;
//           from then on the press is no click
//   up      to the up handler found at the press
//   click   on release over the same click handler as at the press, without
//           a drag; a cancelled touch never clicks
//   scroll  to the topmost element under the mouse
//
// Hit testing: a graphic is hit when it is a raycast target, active and
// enabled, its screen rectangle holds the point, and no canvas group above
// it stops raycasts, no Mask above it leaves the point outside (Mask.h), on
// a layer (see Canvas.h) that has a CanvasHitTester.

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "core/Engine.h"
#include "core/Handle.h"
#include "math/Types.h"
#include "ui/PointerEvent.h"

namespace engine {

class Canvas;
class CanvasRegistry;
class Component;
class Graphic;
class Input;
class Node;

class EventSystem final : public EngineExtension {
  public:
    // One element hit by a query, valid until the tree next changes.
    struct Hit {
        Graphic* graphic;
        Node* node;
    };

    explicit EventSystem(Engine& engine);
    ~EventSystem() override;

    float DragThreshold() const { return _dragThreshold; }
    void SetDragThreshold(float pixels) { _dragThreshold = pixels; }

    // Every element under the screen point, topmost first.
    std::vector<Handle<Node>> ElementsUnder(Vec2 screenPoint) const;
    // The same into a buffer the caller keeps (cleared first).
    void ElementsUnder(Vec2 screenPoint, std::vector<Handle<Node>>& hits) const;
    // The topmost element under the point, or null.
    Node* TopmostElementAt(Vec2 screenPoint) const;
    bool IsPointerOverAnyElement(Vec2 screenPoint) const { return TopmostElementAt(screenPoint) != nullptr; }
    // At the first touch while a finger is down, else at the mouse.
    bool IsPointerOverAnyElement() const;

    // The selected element, or null. Selecting another element first
    // deselects the old one; null deselects.
    Node* Selected() const { return _selected.Get(); }
    void SetSelected(Node* node);

    // The pointers that are down now, by id.
    const PointerEvent* FindPointer(int pointerId) const;

    // The nearest node at or above node with an enabled handler of type I.
    template <class I>
    static Node* FindHandler(Node* node);

  private:
    struct Pointer {
        PointerEvent event;
        Handle<Node> upTarget;
        Handle<Node> clickTarget;
        Handle<Node> dragTarget;
        bool eligibleForClick = true;
    };

    void ProcessFrame();
    void Press(int id, PointerButton button, Vec2 position);
    void Move(int id, Vec2 position);
    void Release(int id, bool mayClick);
    void ScrollAt(Vec2 position, Vec2 delta);
    void CollectHits(Vec2 screenPoint, std::vector<Hit>& hits) const;

    template <class I>
    static void Deliver(Node* node, const std::function<void(I&)>& call);

    Engine& _engine;
    Input& _input;
    CanvasRegistry& _canvases;
    float _dragThreshold = 10;
    std::map<int, Pointer> _pointers;
    Handle<Node> _selected;
    mutable std::vector<Hit> _hitBuffer;
    Connection _phase;
};

}  // namespace engine

#include "ui/EventSystem.inl"
