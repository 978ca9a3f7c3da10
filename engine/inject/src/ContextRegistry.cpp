/*
 * Keeps the list of an engine's contexts, the first of them, and the binding table they share.
 */
#include "inject/ContextRegistry.h"

#include <algorithm>

#include "inject/Context.h"

namespace engine::inject {

ContextRegistry::ContextRegistry(engine::Engine& /*engine*/)
    : _acrossContexts(std::make_shared<detail::BindingTable>()) {}

ContextRegistry::~ContextRegistry() {
    // Emptied explicitly, since a binder that still shares the table would otherwise keep its
    // bindings alive.
    _acrossContexts->Clear();
}

void ContextRegistry::Added(Context& context) {
    _contexts.push_back(&context);
    if (_first == nullptr) {
        _first = &context;
    }
}

void ContextRegistry::Removed(Context& context) {
    std::erase(_contexts, &context);
    if (_first == &context) {
        // No other context moves up: with A and B registered, removing A leaves no first context
        // until the next Added.
        _first = nullptr;
    }
}

Context* FirstContext(engine::Engine& engine) {
    auto* registry = engine.FindExtension<ContextRegistry>();
    return registry != nullptr ? registry->FirstContext() : nullptr;
}

}  // namespace engine::inject
