/*
 * Passes application events on in two hops: the behaviour on the first context's node raises them,
 * and relays forward them to the provider's own events, where subscribers connect. Subscribing
 * therefore works even when nothing was attached. PostConstruct needs Engine to be injected
 * already, and Deconstruct undoes its work.
 */
#include "framework/engine_events/EngineEventsProvider.h"

#include "core/Node.h"
#include "inject/Context.h"
#include "inject/ContextRegistry.h"

namespace Core::Utilities {

void EngineEventsProvider::PostConstruct() {
    engine::inject::Context* first = engine::inject::FirstContext(*Engine);
    if (first == nullptr) {
        return;
    }
    auto& behaviour = first->ContextNode().AddComponent<EngineEventBehavior>();
    _provider = &behaviour;
    _relays +=
        behaviour.OnApplicationFocusEvent().Connect([this](bool hasFocus) { _focus.Dispatch(hasFocus); });
    _relays += behaviour.OnApplicationPauseEvent().Connect([this](bool paused) { _pause.Dispatch(paused); });
    _relays += behaviour.OnApplicationQuitEvent().Connect([this] { _quit.Dispatch(); });
}

void EngineEventsProvider::Deconstruct() {
    // Cut before the behaviour is destroyed, because the relays capture this.
    _relays.Clear();
    // Null when nothing was attached or the behaviour has already gone.
    if (auto* behaviour = _provider.Get()) {
        behaviour->Destroy();
    }
    _provider.Reset();
}

engine::Connection EngineEventsProvider::OnApplicationFocusEvent(std::function<void(bool)> listener) {
    return _focus.Connect(std::move(listener));
}

engine::Connection EngineEventsProvider::OnApplicationPauseEvent(std::function<void(bool)> listener) {
    return _pause.Connect(std::move(listener));
}

engine::Connection EngineEventsProvider::OnApplicationQuitEvent(std::function<void()> listener) {
    return _quit.Connect(std::move(listener));
}

}  // namespace Core::Utilities
