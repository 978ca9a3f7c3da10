/*
 * Tells the game context which class provides the tutorial's component service and which mediator
 * serves its view.
 */
#include "game/tutorial/TutorialBindings.h"

#include "game/tutorial/FirstSessionTutorialMediator.h"
#include "game/tutorial/FirstSessionTutorialView.h"
#include "game/tutorial/TutorialComponentsService.h"

namespace Game::Tutorial {

void TutorialBindings::BindInjections(engine::inject::InjectionBinder& injection) {
    // One instance answers every request for the interface, so a parent node set by one user also
    // governs the searches of the others.
    injection.Bind<Core::Tutorial::ITutorialComponentsService>().To<TutorialComponentsService>().AsSingle();
}

void TutorialBindings::BindCommandsAndMediators(engine::inject::CommandBinder&,
                                                engine::inject::MediationBinder& mediation) {
    mediation.Bind<FirstSessionTutorialView>().To<FirstSessionTutorialMediator>();
}

}  // namespace Game::Tutorial
