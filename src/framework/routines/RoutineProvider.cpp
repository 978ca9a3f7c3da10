/*
 * Runs routines on a behaviour added to the first context's node. While no such behaviour exists,
 * they start on the engine's routines with this object as owner, and Deconstruct stops whichever
 * set applies.
 */
#include "framework/routines/RoutineProvider.h"

#include "core/Node.h"
#include "inject/Context.h"
#include "inject/ContextRegistry.h"

namespace Core::Utilities {

void RoutineProvider::PostConstruct() {
    if (engine::inject::Context* first = engine::inject::FirstContext(*Engine)) {
        _provider = &first->ContextNode().AddComponent<RoutineProviderBehaviour>();
    }
}

void RoutineProvider::Deconstruct() {
    if (auto* provider = _provider.Get()) {
        provider->StopAllRoutines();
        provider->Destroy();
    } else {
        Engine->Routines().StopOwner(this);
    }
    _provider.Reset();
}

engine::RoutineHandle RoutineProvider::StartRoutine(engine::Routine routine) {
    if (auto* provider = _provider.Get()) {
        return provider->StartRoutine(std::move(routine));
    }
    return Engine->Routines().Start(std::move(routine), this);
}

void RoutineProvider::StopRoutine(engine::RoutineHandle handle) {
    Engine->Routines().Stop(handle);
}

void RoutineProvider::StopAllRoutines() {
    if (auto* provider = _provider.Get()) {
        provider->StopAllRoutines();
    }
    // Needed even with a behaviour, since routines started before it existed are owned by this
    // object.
    Engine->Routines().StopOwner(this);
}

}  // namespace Core::Utilities
