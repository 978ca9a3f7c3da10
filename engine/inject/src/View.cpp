/*
 * Turns a view's component callbacks into ViewRegistration events. Awake tries to register the
 * view and Start tries again if that did not work; enabling, disabling and destruction are passed
 * on afterwards.
 */
#include "inject/View.h"

#include "core/Node.h"
#include "inject/Context.h"

namespace engine::inject {

View::~View() {
    // The backstop for a subclass whose OnDestroy skipped ours: the context
    // must not keep mediators of a freed view.
    if (Context* context = _registration.RegisteredContext()) {
        // Reset alone would not be enough: the context's entry still points at this view.
        _registration.Reset();
        context->ForgetView(*this);
    }
}

bool View::ShouldRegister() const {
    return Enabled() && GetNode().ActiveInHierarchy();
}

void View::Awake() {
    if (autoRegisterWithContext && !RegisteredWithContext() && ShouldRegister()) {
        _registration.Bubble(*this, ViewEvent::Add, false, requiresContext);
    }
}

void View::Start() {
    if (autoRegisterWithContext && !RegisteredWithContext() && ShouldRegister()) {
        // The last attempt, marked by true: only now may a view that requires a context fall back
        // to the first one or log an error.
        _registration.Bubble(*this, ViewEvent::Add, true, requiresContext);
    }
}

void View::OnEnable() {
    _registration.Bubble(*this, ViewEvent::Enable, false, requiresContext);
}

void View::OnDisable() {
    _registration.Bubble(*this, ViewEvent::Disable, false, requiresContext);
}

void View::OnDestroy() {
    _registration.Bubble(*this, ViewEvent::Remove, false, requiresContext);
}

}  // namespace engine::inject
