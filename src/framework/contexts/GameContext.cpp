#include "framework/contexts/GameContext.h"

#include "framework/contexts/CoreContext.h"
#include "framework/contexts/GameBindings.h"
#include "framework/contexts/GameContextStartSignal.h"

namespace Core::Contexts {

void GameContext::mapBindings() {
    InstallerContext::mapBindings();
    if (SwitchToAppContextSceneIfFirst(*this)) {
        return;
    }
    BindGameModelsAndSignals(Injection());
    auto& start = Commands().Bind<GameContextStartSignal>().InSequence();
    BindGameStartCommands(start);
    BindGameCommandsAndMediators(Commands(), Mediation());
    Injection().Get<GameContextStartSignal>()->Dispatch();
}

void GameContext::Launch() {
    if (SwitchToAppContextSceneIfFirst(*this)) {
        return;
    }
    InstallerContext::Launch();
}

void GameRoot::Awake() { CreateContext<GameContext>(engine::inject::ContextStartup::ManualLaunch); }

void GameRoot::Start() { GetContext()->Launch(); }

}  // namespace Core::Contexts
