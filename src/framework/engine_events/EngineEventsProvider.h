#pragma once
// EngineEventsProvider: attaches an EngineEventBehavior to the root object
// of the first context (which lives for the whole run) and re-raises its
// events. Without a first context nothing is attached and no event fires.

#include <memory>

#include "core/Engine.h"
#include "core/Handle.h"
#include "framework/engine_events/EngineEventBehavior.h"
#include "framework/engine_events/IEngineEventsProvider.h"
#include "inject/Injector.h"

namespace Core::Utilities {

class EngineEventsProvider : public IEngineEventsProvider {
  public:
    std::shared_ptr<engine::Engine> Engine;

    void Inject(engine::inject::Injector& in) { in(Engine); }
    void PostConstruct();
    void Deconstruct();

    engine::Connection OnApplicationFocusEvent(std::function<void(bool)> listener) override;
    engine::Connection OnApplicationPauseEvent(std::function<void(bool)> listener) override;
    engine::Connection OnApplicationQuitEvent(std::function<void()> listener) override;

    bool IsAttached() const { return _provider.IsValid(); }

  private:
    engine::Handle<EngineEventBehavior> _provider;
    engine::Connections _relays;
    engine::Event<bool> _focus;
    engine::Event<bool> _pause;
    engine::Event<> _quit;
};

}  // namespace Core::Utilities
