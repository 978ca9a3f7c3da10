/*
 * Assembles the game scene's bindings in passes over the installed parts: injections, then start
 * commands, then commands and mediators, with the start signal dispatched last so that the start
 * commands find every part's bindings in place.
 */
#include "framework/contexts/GameContext.h"

#include "framework/contexts/CoreContext.h"
#include "framework/contexts/GameBindings.h"
#include "framework/contexts/GameContextStartSignal.h"

namespace Core::Contexts {

void GameContext::mapBindings() {
    InstallerContext::mapBindings();
    if (StartEnded() || SwitchToAppContextSceneIfFirst(*this)) {
        return;
    }
    // A view of the setup's own vector, so no part may be installed during these loops.
    const auto parts = GetEngine().Extension<GameContextSetup>().Parts();
    for (const auto& part : parts) {
        part->BindInjections(Injection());
    }
    auto& start = Commands().Bind<GameContextStartSignal>().InSequence();
    // Set before the dispatch, so that it covers the commands run by it.
    EndStartOnCommandError(start);
    for (const auto& part : parts) {
        part->BindStartCommands(start);
    }
    for (const auto& part : parts) {
        part->BindCommandsAndMediators(Commands(), Mediation());
    }
    Injection().Get<GameContextStartSignal>()->Dispatch();
}

void GameContext::Launch() {
    if (SwitchToAppContextSceneIfFirst(*this)) {
        return;
    }
    InstallerContext::Launch();
}

void GameRoot::Awake() {
    CreateContext<GameContext>(engine::inject::ContextStartup::ManualLaunch);
}

void GameRoot::Start() {
    GetContext()->Launch();
}

}  // namespace Core::Contexts
