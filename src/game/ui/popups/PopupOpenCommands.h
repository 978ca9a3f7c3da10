#pragma once
// FlagPopupOpenCommand and HirePopupOpenCommand: the commands of the two
// popup signals; each asks the window service for its popup with a new
// option record, every other field of the request at its default.

#include <memory>

#include "WindowsPackage/api/WindowSignals.h"
#include "inject/Command.h"
#include "inject/Injector.h"

namespace Game::UI {

class FlagPopupOpenCommand : public engine::inject::Command {
  public:
    std::shared_ptr<WindowsPackage::OpenWindowSignal> OpenWindowSignal;

    void Inject(engine::inject::Injector& in) { in(OpenWindowSignal); }
    void Execute() override;
};

class HirePopupOpenCommand : public engine::inject::Command {
  public:
    std::shared_ptr<WindowsPackage::OpenWindowSignal> OpenWindowSignal;

    void Inject(engine::inject::Injector& in) { in(OpenWindowSignal); }
    void Execute() override;
};

}  // namespace Game::UI
