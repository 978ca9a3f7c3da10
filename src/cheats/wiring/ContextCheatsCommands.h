#pragma once
// The commands that register and release a context's cheats on the screen.
//   ReleaseContextCheatsCommand   releases the application-wide classes and
//                                 removes their buttons
//   InitializeGameCheatsCommand   replaces the "GameContext" classes of a
//                                 previous game scene by fresh ones, made for
//                                 the new scene's services

#include <memory>

#include "cheats/api/ICheatService.h"
#include "cheats/api/IMainCheatView.h"
#include "inject/Command.h"
#include "inject/Injector.h"

namespace cheats {

class ReleaseContextCheatsCommand : public engine::inject::Command {
  public:
    std::shared_ptr<ICheatService> Service;
    std::shared_ptr<IMainCheatView> CheatView;  // none: nothing to remove from

    void Inject(engine::inject::Injector& in) {
        in(Service);
        in.Optional(CheatView);
    }
    void Execute() override;
};

class InitializeGameCheatsCommand : public engine::inject::Command {
  public:
    static constexpr const char* ContextKey = "GameContext";

    std::shared_ptr<ICheatService> Service;
    // None where the screen could not be built: the page is registered unseen.
    std::shared_ptr<IMainCheatView> CheatView;

    void Inject(engine::inject::Injector& in) {
        in(Service);
        in.Optional(CheatView);
    }
    void Execute() override;
};

}  // namespace cheats
