/*
 * Each handler forwards its call to a matching private event, and the On... methods connect
 * listeners to those events. The event system finds the component through the handler interfaces,
 * so reactions can be attached without a new component class.
 */
#pragma once
// EventTrigger: turns the pointer and selection events its node receives into
// events others connect to. A subclass that overrides a handler calls the
// base first so the connected reactions run too.

#include <functional>

#include "core/Component.h"
#include "core/Event.h"
#include "ui/PointerEvent.h"

namespace engine {

// Since it implements every interface listed, an enabled trigger stops the search for a handler at
// its node, even with no listener connected: a ScrollView above it gets no drag or wheel events
// that start here.
class EventTrigger : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IDragHandler,
                     public IScrollHandler,
                     public ISelectHandler,
                     public IDeselectHandler {
  public:
    using PointerListener = std::function<void(const PointerEvent&)>;

    Connection OnDown(PointerListener listener) { return _down.Connect(std::move(listener)); }
    Connection OnUp(PointerListener listener) { return _up.Connect(std::move(listener)); }
    Connection OnClick(PointerListener listener) { return _click.Connect(std::move(listener)); }
    Connection OnDragged(PointerListener listener) { return _drag.Connect(std::move(listener)); }
    Connection OnScrolled(PointerListener listener) { return _scroll.Connect(std::move(listener)); }
    Connection OnSelected(std::function<void()> listener) { return _select.Connect(std::move(listener)); }
    Connection OnDeselected(std::function<void()> listener) { return _deselect.Connect(std::move(listener)); }

    void OnPointerDown(const PointerEvent& event) override { _down.Dispatch(event); }
    void OnPointerUp(const PointerEvent& event) override { _up.Dispatch(event); }
    // Being a drag handler too, the trigger loses the click once the pointer passes the threshold:
    // with the default 10, moving 8 pixels still clicks, 11 drags.
    void OnPointerClick(const PointerEvent& event) override { _click.Dispatch(event); }
    void OnDrag(const PointerEvent& event) override { _drag.Dispatch(event); }
    void OnScroll(const PointerEvent& event) override { _scroll.Dispatch(event); }
    // Carries no PointerEvent, since SetSelected can change the selection from code.
    void OnSelect() override { _select.Dispatch(); }
    void OnDeselect() override { _deselect.Dispatch(); }

  private:
    // Private, so subclasses can fire these only through the base handlers.
    Event<const PointerEvent&> _down;
    Event<const PointerEvent&> _up;
    Event<const PointerEvent&> _click;
    Event<const PointerEvent&> _drag;
    Event<const PointerEvent&> _scroll;
    Event<> _select;
    Event<> _deselect;
};

}  // namespace engine
