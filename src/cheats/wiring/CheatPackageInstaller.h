#pragma once
// CheatPackageInstaller: binds the cheat registry (ICheatService, an
// ExtendedCheatService over the program's cheat classes), the menu's
// settings (ICheatSettings) and the panel access point (Cheats), each one
// instance seen by every context; its boot step sets the menu up
// (InitializeCheatsCommand).

#include "cheats/wiring/settings/CheatSettings.h"
#include "framework/Installer.h"

namespace cheats {

class CheatPackageInstaller : public Core::Installers::Installer {
  public:
    settings::CheatSettings _cheatSettings;

    std::optional<Core::Installers::CommandTypes> BootSequenceCommands() const override;

  protected:
    void MapInjections() override;
};

}  // namespace cheats
