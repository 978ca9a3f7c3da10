#pragma once
// RoutineProvider: runs routines on a RoutineProviderBehaviour attached to
// the root object of the first context, so they survive scene changes.
// Without a first context the routines run on the engine's own runner, so a
// request is never dropped.

#include <memory>

#include "core/Component.h"
#include "core/Engine.h"
#include "core/Handle.h"
#include "framework/routines/IRoutineProvider.h"
#include "inject/Injector.h"

namespace Core::Utilities {

// Owns and runs the provider's routines; nothing else.
class RoutineProviderBehaviour : public engine::Component {};

class RoutineProvider : public IRoutineProvider {
  public:
    std::shared_ptr<engine::Engine> Engine;

    void Inject(engine::inject::Injector& in) { in(Engine); }
    void PostConstruct();
    void Deconstruct();

    engine::RoutineHandle StartRoutine(engine::Routine routine) override;
    void StopRoutine(engine::RoutineHandle handle) override;
    void StopAllRoutines() override;

    bool IsAttached() const { return _provider.IsValid(); }

  private:
    engine::Handle<RoutineProviderBehaviour> _provider;
};

}  // namespace Core::Utilities
