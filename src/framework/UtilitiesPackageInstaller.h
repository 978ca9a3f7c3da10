#pragma once
// UtilitiesPackageInstaller: binds the routine provider and the engine-event
// provider, one shared instance each for every context. A plain installer,
// added by the application context from code.

#include "framework/IInstaller.h"

namespace Core::Utilities {

class UtilitiesPackageInstaller : public Installers::IInstaller {
  public:
    int Priority() const override { return _priority; }
    void SetPriority(int priority) override { _priority = priority; }
    bool OverridePriority() const override { return _overridePriority; }
    void SetOverridePriority(bool value) override { _overridePriority = value; }
    std::optional<Installers::CommandTypes> BootSequenceCommands() const override { return std::nullopt; }
    void MapDependencies(engine::inject::InjectionBinder& injection,
                         engine::inject::MediationBinder& mediation,
                         engine::inject::CommandBinder& commands) override;

  private:
    int _priority = 0;
    bool _overridePriority = false;
};

}  // namespace Core::Utilities
