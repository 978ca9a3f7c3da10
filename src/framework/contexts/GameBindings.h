#pragma once
// What the game context binds beyond the boot machinery: the game's models,
// signals, commands and mediators. The game provides them and the program
// installs them here at start, so the framework does not depend on the
// game's libraries.

#include <memory>

#include "core/Engine.h"
#include "inject/CommandBinder.h"
#include "inject/InjectionBinder.h"
#include "inject/MediationBinder.h"

namespace Core::Contexts {

class IGameContextBindings {
  public:
    virtual ~IGameContextBindings() = default;
    // The game's models (replacing the previous game scene's) and signals.
    virtual void BindInjections(engine::inject::InjectionBinder& injection) = 0;
    // GameContextStartSignal's sequence: the game data, then the balance.
    virtual void BindStartCommands(engine::inject::CommandBinding& start) = 0;
    virtual void BindCommandsAndMediators(engine::inject::CommandBinder& commands,
                                          engine::inject::MediationBinder& mediation) = 0;
};

// The engine's game bindings; none until the program installs them.
class GameContextSetup : public engine::EngineExtension {
  public:
    explicit GameContextSetup(engine::Engine&) {}
    void Install(std::shared_ptr<IGameContextBindings> bindings) { _bindings = std::move(bindings); }
    IGameContextBindings* Bindings() const { return _bindings.get(); }

  private:
    std::shared_ptr<IGameContextBindings> _bindings;
};

}  // namespace Core::Contexts
