#pragma once
// PointerEventCatcher: the interface object behind the windows that turns the
// event system's pointer events over the play area into the five pointer
// signals. It keeps the pointers that are down and tells a click from a
// drag: a release is a click when no drag of any pointer came since the
// latest press of any pointer (a second finger's press re-arms it).
//
// It is an event trigger, so its authored reactions run first on every
// event, and it registers with its context itself, as a view does: Add on
// Awake (not final) and Start (final), Enable, Disable, Remove. Without a
// context the final Add logs the framework's no-context error.
//
// The node needs a rectangle with a raycast-target graphic on a canvas that
// takes pointer events (a transparent full-screen image, say).

#include <cstdint>
#include <memory>
#include <vector>

#include "inject/IView.h"
#include "inject/ViewRegistration.h"
#include "input/PointerSignals.h"
#include "ui/EventTrigger.h"

namespace Core::Input {

class PointerEventCatcher : public engine::EventTrigger, public engine::inject::IView {
  public:
    enum class BubbleType : int32_t { Add = 0, Remove = 1, Enable = 2, Disable = 3 };

    PointerEventCatcher() = default;
    ~PointerEventCatcher() override;

    std::shared_ptr<OnPointerDownSignal> onPointerDownSignal;
    std::shared_ptr<OnPointerUpSignal> onPointerUpSignal;
    std::shared_ptr<OnDragSignal> onDragSignal;
    std::shared_ptr<OnScrollSignal> onScrollSignal;
    std::shared_ptr<OnClickSignal> onClickSignal;

    // --- IView ---
    engine::Component& ViewComponent() override { return *this; }
    void Inject(engine::inject::Injector& in) override;

    bool requiresContext() const { return _requiresContext; }
    void setRequiresContext(bool value) { _requiresContext = value; }
    bool autoRegisterWithContext() const { return registerWithContext; }
    void setAutoRegisterWithContext(bool value) { registerWithContext = value; }
    bool registeredWithContext() const { return _registration.IsRegistered(); }
    // Forgets the link to the context (true cannot make one: Add does).
    void setRegisteredWithContext(bool value);
    // Enabled and on a node active in the scene.
    bool shouldRegister() const;
    engine::inject::Context* GetContext() const { return _registration.RegisteredContext(); }

    // Walks up to the nearest context (or the first context for a final Add)
    // and hands the view over; false when a final Add found none.
    bool bubbleToContext(engine::inject::IView& view, BubbleType type, bool finalTry);

    // --- Pointers that are down, in press order ---
    int pointerCount() const { return static_cast<int>(_pointers.size()); }
    // The pointer at that place in the list, or null. While the pointer is
    // held this is the event system's live record of it.
    const engine::PointerEvent* GetPointer(int index) const;

    // --- Event system callbacks ---
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnScroll(const engine::PointerEvent& event) override;

  protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    std::vector<engine::PointerEvent> _pointers;
    bool _potentialClick = false;
    bool _requiresContext = true;
    bool registerWithContext = true;
    engine::inject::ViewRegistration _registration;
};

}  // namespace Core::Input
