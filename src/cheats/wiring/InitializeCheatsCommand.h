#pragma once
// InitializeCheatsCommand: the boot step that sets the cheat menu up when its
// settings enable it: the screen is built from its templates in the cheat
// root (GetCheatRoot), hidden, with the hold gesture to open it; it becomes
// the panel of Cheats and, for every context, the IMainCheatView; the
// registry gets the context's binder and the application-wide cheats are
// registered and displayed. Without the view configuration (logged) it ends
// having built nothing.

#include <memory>

#include "cheats/api/Cheats.h"
#include "cheats/api/ICheatService.h"
#include "cheats/wiring/settings/CheatSettings.h"
#include "core/Engine.h"
#include "core/Node.h"
#include "inject/Command.h"
#include "inject/Context.h"
#include "inject/InjectionBinder.h"
#include "inject/Injector.h"

namespace cheats {

class InitializeCheatsCommand : public engine::inject::Command {
  public:
    std::shared_ptr<settings::ICheatSettings> CheatSettings;
    std::shared_ptr<ICheatService> Service;
    std::shared_ptr<Cheats> CheatsAccess;
    std::shared_ptr<engine::Engine> Engine;
    std::shared_ptr<engine::inject::InjectionBinder> Binder;
    std::shared_ptr<engine::inject::ContextViewKey> ContextView;

    void Inject(engine::inject::Injector& in) {
        in(CheatSettings, Service, CheatsAccess, Engine, Binder, ContextView);
    }
    void Execute() override;

    // The container of the first CheatsRoot of the active scene when it is an
    // interface rectangle, else the first canvas among the children of the
    // context's root, else that root; null without a root.
    static engine::Node* GetCheatRoot(engine::Engine& engine, engine::Node* contextRoot);
};

}  // namespace cheats
