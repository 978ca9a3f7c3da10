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
    IGameContextBindings* game = GetEngine().Extension<GameContextSetup>().Bindings();
    if (game != nullptr) {
        game->BindInjections(Injection());
    }
    auto& start = Commands().Bind<GameContextStartSignal>().InSequence();
    EndStartOnCommandError(start);
    if (game != nullptr) {
        game->BindStartCommands(start);
        game->BindCommandsAndMediators(Commands(), Mediation());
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
