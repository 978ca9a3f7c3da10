/*
 * Prepares what the game scene relies on before loading it: the root is kept, every installed part
 * binds its shared signals, the start signal is dispatched, and scene 2 is requested last. Both
 * mapping and launching first check for an earlier context and otherwise turn to scene 0.
 */
#include "framework/contexts/CoreContext.h"

#include "core/Engine.h"
#include "framework/contexts/GameBindings.h"
#include "framework/contexts/GameContextStartSignal.h"

namespace Core::Contexts {

bool SwitchToAppContextSceneIfFirst(engine::inject::Context& context) {
    if (!context.IsFirstContext()) {
        return false;
    }
    engine::Log::Warning(AppContextFirstWarning);
    context.GetEngine().Scenes().LoadScene(0);
    return true;
}

void CoreContext::mapBindings() {
    InstallerContext::mapBindings();
    if (StartEnded() || SwitchToAppContextSceneIfFirst(*this)) {
        return;
    }
    // Has to precede the load of scene 2, which would otherwise take the root away with its scene.
    if (engine::Node* root = Injection().Get<engine::inject::ContextViewKey>()->root.Get()) {
        root->KeepAcrossScenes();
    }
    for (const auto& part : GetEngine().Extension<GameContextSetup>().Parts()) {
        part->BindSharedSignals(Injection());
    }
    Commands().Bind<GameContextStartSignal>().InSequence();
    Injection().Get<GameContextStartSignal>()->Dispatch();
    GetEngine().Scenes().LoadScene(2);
}

void CoreContext::Launch() {
    if (SwitchToAppContextSceneIfFirst(*this)) {
        return;
    }
    InstallerContext::Launch();
}

void CoreRoot::Awake() {
    CreateContext<CoreContext>(engine::inject::ContextStartup::ManualLaunch);
}

void CoreRoot::Start() {
    GetContext()->Launch();
}

}  // namespace Core::Contexts
