/*
 * Runs as a chain of early exits: disabled settings, no root node, no builder or no screen each
 * end the command before the registry, the panel or the view binding is touched. Once the screen
 * exists, the registry gets its binder, the screen is initialized and published, and only then are
 * the cheats registered and displayed.
 */
#include "cheats/wiring/InitializeCheatsCommand.h"

#include "cheats/view/CheatScreenView.h"
#include "cheats/view/CheatViewBuilder.h"
#include "cheats/wiring/CheatsRoot.h"
#include "cheats/wiring/CheatsSetup.h"
#include "cheats/wiring/ExtendedCheatService.h"
#include "cheats/wiring/MainCheatViewLink.h"
#include "core/Scene.h"
#include "ui/Canvas.h"
#include "ui/RectTransform.h"

namespace cheats {

engine::Node* InitializeCheatsCommand::GetCheatRoot(engine::Engine& engine, engine::Node* contextRoot) {
    for (engine::Scene* scene : {engine.Scenes().ActiveScene(), &engine.Scenes().PersistentScene()}) {
        if (scene == nullptr) {
            continue;
        }
        // A marker that is being destroyed or has no RectTransform is passed over, so a later one,
        // or one in the persistent scene, can still be chosen.
        for (CheatsRoot* marker : scene->GetComponentsInChildren<CheatsRoot>(true)) {
            if (!marker->GetNode().IsDestroying() &&
                engine::RectTransform::Of(marker->GetNode()) != nullptr) {
                return &marker->GetNode();
            }
        }
    }
    if (contextRoot == nullptr) {
        return nullptr;
    }
    // Only direct children are looked at; with a canvas deeper down the result is contextRoot
    // itself.
    for (const auto& child : contextRoot->Children()) {
        if (child->GetComponent<engine::Canvas>() != nullptr) {
            return child.get();
        }
    }
    return contextRoot;
}

void InitializeCheatsCommand::Execute() {
    if (!CheatSettings->EnableCheats()) {
        return;
    }
    engine::Node* root = GetCheatRoot(*Engine, ContextView ? ContextView->root.Get() : nullptr);
    if (root == nullptr) {
        return;
    }
    std::shared_ptr<CheatViewBuilder> builder = CheatViewBuilder::Make(Engine->GetResources());
    if (!builder) {
        return;
    }
    CheatScreenView* screen = builder->BuildView<CheatScreenView>(*root, std::nullopt, "");
    if (screen == nullptr) {
        return;
    }
    // Has to come before RegisterCheats below, because ExtendedCheatService throws when it handles
    // an instance without a binder.
    if (auto* extended = dynamic_cast<ExtendedCheatService*>(Service.get())) {
        extended->SetInjectionBinder(Binder);
    }
    auto activator = std::make_shared<DefaultCheatViewActivator>(
        *Engine, Engine->Extension<CheatsSetup>().developmentBuild);
    // Starts hidden: the gesture, Cheats.OpenPanel or the wiring opens it.
    screen->Initialize(&Service->QuickAccessRegister(), activator, builder, false);
    CheatsAccess->SetCheatPanel(*screen);
    Binder->Unbind<IMainCheatView>();
    Binder->Bind<IMainCheatView>().ToValue(std::make_shared<MainCheatViewLink>(*screen)).AcrossContexts();
    screen->DisplayCheats(Service->RegisterCheats(std::nullopt));
}

}  // namespace cheats
