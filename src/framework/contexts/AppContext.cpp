/*
 * Builds the application context in two engine steps: Awake creates it and Start launches it.
 * While mapping its bindings it insists on being the first context, then gives its root the static
 * injection access point and keeps that root across scenes.
 */
#include "framework/contexts/AppContext.h"

#include "core/Engine.h"
#include "framework/UtilitiesPackageInstaller.h"
#include "framework/contexts/LazyInjectEngine.h"
#include "framework/contexts/LoadNextSceneCommand.h"
#include "framework/loading/LoadingScreenMediator.h"
#include "framework/loading/LoadingScreenView.h"

namespace Core::AppContext {

std::optional<engine::inject::CommandType> AppContext::PostInstallCommand() const {
    return engine::inject::CommandType::Of<Commands::LoadNextSceneCommand>();
}

void AppContext::mapInstallers() {
    Add<Utilities::UtilitiesPackageInstaller>(10000);
}

void AppContext::mapBindings() {
    // Bound ahead of the base mapping, so the early returns below do not skip it.
    Mediation().Bind<Loading::LoadingScreenView>().To<Loading::LoadingScreenMediator>();
    InstallerContext::mapBindings();
    // The base mapping may already have ended the start; the root is then left as it is.
    if (StartEnded()) {
        return;
    }
    if (!IsFirstContext()) {
        engine::Log::Error("AppContext must be initialized as first!");
        return;
    }
    engine::Node* root = Injection().Get<engine::inject::ContextViewKey>()->root.Get();
    if (root == nullptr) {
        return;
    }
    root->AddComponent<LazyInjectEngine>();
    LazyInjectEngine::SetInjectionBinder(SharedInjection());
    root->KeepAcrossScenes();
}

void AppRoot::Awake() {
    GetEngine().SetSleepTimeout(-1);
    GetEngine().SetTargetFrameRate(60);
    CreateContext<AppContext>(engine::inject::ContextStartup::ManualLaunch);
}

void AppRoot::Start() {
    GetContext()->Launch();
}

}  // namespace Core::AppContext
