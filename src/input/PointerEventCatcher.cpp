/*
 * Turns the interface event system's callbacks into context signals and keeps the list of held
 * pointers up to date. The component first registers with a context, which supplies the signal
 * objects through Inject; until then the signals are null and dispatching is skipped. Each press,
 * release, drag or scroll runs the base trigger first, then updates the shared state and
 * dispatches. Press, drag and release work together through one click flag shared by all pointers.
 */
#include "input/PointerEventCatcher.h"

#include <algorithm>

#include "core/Engine.h"
#include "core/Node.h"
#include "inject/Context.h"
#include "ui/EventSystem.h"

namespace Core::Input {

namespace {
// Converts by number alone, so the values of BubbleType must stay equal to those of ViewEvent;
// reordering either would send the wrong event.
engine::inject::ViewEvent ToViewEvent(PointerEventCatcher::BubbleType type) {
    return static_cast<engine::inject::ViewEvent>(static_cast<int32_t>(type));
}
}  // namespace

PointerEventCatcher::~PointerEventCatcher() {
    // A catcher freed without its OnDestroy must not stay in its context.
    if (engine::inject::Context* context = _registration.RegisteredContext()) {
        // The context was fetched before this call, because the registration no longer knows it
        // afterwards.
        _registration.Reset();
        context->ForgetView(*this);
    }
}

void PointerEventCatcher::Inject(engine::inject::Injector& in) {
    in(onPointerDownSignal, onPointerUpSignal, onDragSignal, onScrollSignal, onClickSignal);
}

void PointerEventCatcher::setRegisteredWithContext(bool value) {
    if (!value) {
        _registration.Reset();
    }
}

bool PointerEventCatcher::shouldRegister() const {
    return Enabled() && GetNode().ActiveInHierarchy();
}

bool PointerEventCatcher::bubbleToContext(engine::inject::IView& view, BubbleType type, bool finalTry) {
    return _registration.Bubble(view, ToViewEvent(type), finalTry, _requiresContext);
}

void PointerEventCatcher::Awake() {
    // This first attempt may fail quietly. Start repeats it as the final one, and the registered
    // check keeps a successful Awake from being followed by a second Add.
    if (registerWithContext && !registeredWithContext() && shouldRegister()) {
        bubbleToContext(*this, BubbleType::Add, false);
    }
}

void PointerEventCatcher::Start() {
    if (registerWithContext && !registeredWithContext() && shouldRegister()) {
        bubbleToContext(*this, BubbleType::Add, true);
    }
}

void PointerEventCatcher::OnEnable() {
    bubbleToContext(*this, BubbleType::Enable, false);
}

void PointerEventCatcher::OnDisable() {
    bubbleToContext(*this, BubbleType::Disable, false);
}

void PointerEventCatcher::OnDestroy() {
    bubbleToContext(*this, BubbleType::Remove, false);
}

const engine::PointerEvent* PointerEventCatcher::GetPointer(int index) const {
    if (index < 0 || index >= pointerCount()) {
        return nullptr;
    }
    // The stored copy dates from the press, so it only supplies the pointer id for the lookup and
    // serves as the fallback when the event system has no such pointer.
    const engine::PointerEvent& stored = _pointers[static_cast<size_t>(index)];
    if (const auto* events = GetEngine().FindExtension<engine::EventSystem>()) {
        if (const engine::PointerEvent* live = events->FindPointer(stored.pointerId)) {
            return live;
        }
    }
    return &stored;
}

void PointerEventCatcher::OnPointerDown(const engine::PointerEvent& event) {
    EventTrigger::OnPointerDown(event);
    const bool known = std::any_of(_pointers.begin(), _pointers.end(), [&](const engine::PointerEvent& p) {
        return p.pointerId == event.pointerId;
    });
    // One entry per pointer id: a repeated press keeps its first record, so a single erase on
    // release is enough. Listeners of the press signal already see the new pointer counted.
    if (!known) {
        _pointers.push_back(event);
    }
    if (onPointerDownSignal) {
        onPointerDownSignal->Dispatch(event);
    }
    _potentialClick = true;
}

void PointerEventCatcher::OnPointerUp(const engine::PointerEvent& event) {
    EventTrigger::OnPointerUp(event);
    auto it = std::find_if(_pointers.begin(), _pointers.end(),
                           [&](const engine::PointerEvent& p) { return p.pointerId == event.pointerId; });
    // Erased before dispatching, so release and click listeners see only the pointers still down.
    // A release without a known press still dispatches.
    if (it != _pointers.end()) {
        _pointers.erase(it);
    }
    if (onPointerUpSignal) {
        onPointerUpSignal->Dispatch(event);
    }
    // The flag stays armed: another finger still down may end in a click too.
    if (_potentialClick && onClickSignal) {
        // Click follows the release signal. Press A, press B, release A, release B without a drag
        // gives two clicks.
        onClickSignal->Dispatch(event);
    }
}

void PointerEventCatcher::OnDrag(const engine::PointerEvent& event) {
    EventTrigger::OnDrag(event);
    if (onDragSignal) {
        onDragSignal->Dispatch(event);
    }
    // Cleared for all pointers: dragging one finger also stops another finger's release from being
    // a click, until the next press.
    _potentialClick = false;
}

void PointerEventCatcher::OnScroll(const engine::PointerEvent& event) {
    EventTrigger::OnScroll(event);
    if (onScrollSignal) {
        onScrollSignal->Dispatch(event);
    }
}

}  // namespace Core::Input
