/*
 * Binds the routine and engine-event interfaces to their providers, each as one instance that all
 * contexts share. The mediation and command binders stay unused, since the package brings no views
 * or commands.
 */
#include "framework/UtilitiesPackageInstaller.h"

#include "framework/engine_events/EngineEventsProvider.h"
#include "framework/routines/RoutineProvider.h"

namespace Core::Utilities {

void UtilitiesPackageInstaller::MapDependencies(engine::inject::InjectionBinder& injection,
                                                engine::inject::MediationBinder&,
                                                engine::inject::CommandBinder&) {
    injection.Bind<IRoutineProvider>().To<RoutineProvider>().AsSingle().AcrossContexts();
    injection.Bind<IEngineEventsProvider>().To<EngineEventsProvider>().AsSingle().AcrossContexts();
}

}  // namespace Core::Utilities
