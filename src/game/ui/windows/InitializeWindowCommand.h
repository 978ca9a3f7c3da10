#pragma once
// InitializeWindowCommand: the game context's boot step that opens the
// money counter.

#include <memory>

#include "WindowsPackage/api/WindowSignals.h"
#include "inject/Command.h"
#include "inject/Injector.h"

namespace Game::UI {

class InitializeWindowCommand : public engine::inject::Command {
  public:
    std::shared_ptr<WindowsPackage::OpenWindowSignal> OpenWindowSignal;

    void Inject(engine::inject::Injector& in) { in(OpenWindowSignal); }
    void Execute() override;
};

}  // namespace Game::UI
