#pragma once
// GeneralConfigInstaller: binds IGeneralConfig to the Android record, on
// every platform (the desktop build plays the Android configuration).

#include <memory>

#include "framework/Installer.h"
#include "framework/config/GeneralConfig.h"

namespace Core::Config {

class GeneralConfigInstaller : public Installers::Installer {
  public:
    std::shared_ptr<GeneralConfig> _default = std::make_shared<GeneralConfig>();
    std::shared_ptr<GeneralConfig> _android = std::make_shared<GeneralConfig>();
    std::shared_ptr<GeneralConfig> _ios = std::make_shared<GeneralConfig>();

    std::optional<Installers::CommandTypes> BootSequenceCommands() const override { return std::nullopt; }

  protected:
    void MapInjections() override;
};

}  // namespace Core::Config
