#pragma once
// LoadNextSceneCommand: the application context's post-install command. It
// loads the scene after the active one asynchronously and holds the boot
// sequence until the load has completed.

#include <memory>

#include "core/Engine.h"
#include "inject/Command.h"
#include "inject/Injector.h"

namespace Core::AppContext::Commands {

class LoadNextSceneCommand : public engine::inject::Command {
  public:
    std::shared_ptr<engine::Engine> Engine;

    void Inject(engine::inject::Injector& in) { in(Engine); }
    void Execute() override;
};

}  // namespace Core::AppContext::Commands
