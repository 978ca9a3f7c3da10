#pragma once
// What the core and game contexts bind beyond the boot machinery: the
// signals the game shares across contexts, and the game's models, signals,
// services, commands and mediators. The game provides them as parts, one per
// library (the model, the world, the interface), and the program installs
// the parts at start in that order, so the framework depends on none of the
// game's libraries and a lower part never on a higher one.

#include <memory>
#include <span>
#include <vector>

#include "core/Engine.h"
#include "inject/CommandBinder.h"
#include "inject/InjectionBinder.h"
#include "inject/MediationBinder.h"

namespace Core::Contexts {

// One part of the game's bindings. Each step binds nothing unless the part
// has something for it.
class IGameContextBindings {
  public:
    virtual ~IGameContextBindings() = default;
    // Run by every core context: the signals shared with the cheats and the
    // popups, each a fresh cross-context instance (BindAcrossContexts).
    virtual void BindSharedSignals(engine::inject::InjectionBinder& /*injection*/) {}
    // Run by every game context: the part's models (replacing the previous
    // game scene's), services and signals.
    virtual void BindInjections(engine::inject::InjectionBinder& /*injection*/) {}
    // Appends the part's commands to GameContextStartSignal's sequence.
    virtual void BindStartCommands(engine::inject::CommandBinding& /*start*/) {}
    virtual void BindCommandsAndMediators(engine::inject::CommandBinder& /*commands*/,
                                          engine::inject::MediationBinder& /*mediation*/) {}
};

// Replaces T's binding by one shared instance seen by every context; the
// previous instance goes with its binding.
template <class T>
void BindAcrossContexts(engine::inject::InjectionBinder& injection) {
    injection.Unbind<T>();
    injection.Bind<T>().AsSingle().AcrossContexts();
}

// The engine's game bindings, in installation order; none until the program
// installs them.
class GameContextSetup : public engine::EngineExtension {
  public:
    explicit GameContextSetup(engine::Engine&) {}
    // Adds a part after those already installed.
    void Install(std::shared_ptr<IGameContextBindings> part) { _parts.push_back(std::move(part)); }
    std::span<const std::shared_ptr<IGameContextBindings>> Parts() const { return _parts; }

  private:
    std::vector<std::shared_ptr<IGameContextBindings>> _parts;
};

}  // namespace Core::Contexts
