#pragma once
// WindowsInstaller: the game's window installer, on the game scene's root.
// Binds the game's windows to their mediators (the upgrade panel, its item
// buttons, the money counter); its boot sequence opens the money counter.

#include "framework/Installer.h"

namespace Game::UI {

class WindowsInstaller : public Core::Installers::Installer {
  public:
    std::optional<Core::Installers::CommandTypes> BootSequenceCommands() const override;

  protected:
    void MapMediators() override;
};

}  // namespace Game::UI
