/*
 * Connects the marker code to the game context. The mediator given to a HUDSpawnerManager has an
 * IHUDService injected, so it relies on the service binding made in BindInjections.
 */
#include "game/hud/HudBindings.h"

#include "game/hud/HUDService.h"
#include "game/hud/HUDSpawnerMediator.h"

namespace Game {

void HudBindings::BindInjections(engine::inject::InjectionBinder& injection) {
    injection.Bind<IHUDService>().To<HUDService>().AsSingle();
}

void HudBindings::BindCommandsAndMediators(engine::inject::CommandBinder&,
                                           engine::inject::MediationBinder& mediation) {
    mediation.Bind<HUDSpawnerManager>().To<HUDSpawnerMediator>();
}

}  // namespace Game
