/*
 * Connects a view with the context responsible for it. Bubble handles each view event: Add
 * searches the node and its parents for a live context, remembers it and adds the view there,
 * while the other events go to the remembered context or, without one, to the nearest found.
 */
#include "inject/ViewRegistration.h"

#include "core/Log.h"
#include "core/TypeName.h"
#include "inject/Context.h"

namespace engine::inject {

ViewRegistration::Search ViewRegistration::FindContext(engine::Node& node) {
    Search search;
    int steps = 0;
    // Starts at the view's own node, so the nearest context wins; one that is shut down is passed
    // over for one further up. The step limit ends the search even if the parent chain is a loop.
    for (engine::Node* at = &node; at != nullptr && steps < MaxContextSearchSteps;
         at = at->Parent(), ++steps) {
        for (auto* view : at->GetComponents<ContextView>()) {
            Context* context = view->GetContext();
            if (context != nullptr && !context->IsShutDown()) {
                search.context = context;
                return search;
            }
        }
    }
    search.loopLimitReached = steps >= MaxContextSearchSteps;
    return search;
}

bool ViewRegistration::IsRegistered() const {
    return RegisteredContext() != nullptr;
}

Context* ViewRegistration::RegisteredContext() const {
    // _context is a bare pointer, to be used only while the lifetime taken from that context has
    // not expired.
    return _contextLifetime.Expired() ? nullptr : _context;
}

void ViewRegistration::Reset() {
    _context = nullptr;
    _contextLifetime.Reset();
}

bool ViewRegistration::Bubble(IView& view, ViewEvent event, bool finalTry, bool requiresContext) {
    engine::Component& component = view.ViewComponent();
    if (event == ViewEvent::Add) {
        if (IsRegistered()) {
            return true;
        }
        Search search = FindContext(component.GetNode());
        Context* context = search.context;
        if (context == nullptr) {
            if (!requiresContext || !finalTry) {
                // Not an error yet: the view stays unregistered, and a later Add can try again.
                return true;
            }
            context = inject::FirstContext(component.GetEngine());
            if (context == nullptr || context->IsShutDown()) {
                std::string text(search.loopLimitReached ? NoContextLoopLimitText : NoContextText);
                Log::Error(text + "\nView: " + ViewDescription(view));
                return false;
            }
        }
        // Recorded before AddView, during which a mediator may already remove the view. Set
        // afterwards, this would undo the Reset of that Remove.
        _context = context;
        _contextLifetime = context->Lifetime();
        context->AddView(view);
        return true;
    }

    Context* context = RegisteredContext();
    if (context == nullptr) {
        // Harmless for a view the context does not know: its methods find no entry and return.
        context = FindContext(component.GetNode()).context;
    }
    if (context == nullptr) {
        return true;
    }
    switch (event) {
        case ViewEvent::Remove:
            // Reset before RemoveView, so code called from OnRemove already sees the view as
            // unregistered.
            Reset();
            context->RemoveView(view);
            break;
        case ViewEvent::Enable:
            context->EnableView(view);
            break;
        case ViewEvent::Disable:
            context->DisableView(view);
            break;
        case ViewEvent::Add:
            break;
    }
    return true;
}

std::string ViewDescription(IView& view) {
    engine::Component& component = view.ViewComponent();
    return component.GetNode().Name() + " (" + engine::TypeNameOf(typeid(component)) + ")";
}

}  // namespace engine::inject
