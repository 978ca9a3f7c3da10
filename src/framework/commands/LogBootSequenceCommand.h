#pragma once
// LogBootSequenceCommand: the step between two boot commands. It reports
// progress, logs how long the previous command took and which one comes next,
// and announces the end of the sequence.

#include <memory>

#include "core/Engine.h"
#include "framework/BootSequenceManifest.h"
#include "framework/BootSignals.h"
#include "inject/Command.h"
#include "inject/Injector.h"

namespace Core::Commands {

class LogBootSequenceCommand : public engine::inject::Command {
  public:
    std::shared_ptr<Installers::BootSequenceManifest> Manifest;
    std::shared_ptr<Installers::NextInstallerCommandSignal> UpdateSignal;
    std::shared_ptr<Installers::PostInstallersSignal> InitializedSignal;
    std::shared_ptr<engine::Engine> Engine;

    void Inject(engine::inject::Injector& in) { in(Manifest, UpdateSignal, InitializedSignal, Engine); }
    void Execute() override;
};

// " - " + whole milliseconds (truncated) + "ms"
std::string BootTimeText(double seconds);

}  // namespace Core::Commands
