#pragma once
// WindowsPackageInstaller: binds the window manager for every context: the
// seven window signals, the services and models behind their contracts, and
// the table of window classes, each one shared instance across contexts.
// Its boot sequence is WindowsInitializeCommand. It belongs in the App
// Context scene's installer list.

#include "framework/Installer.h"

namespace WindowsPackage {

class WindowsPackageInstaller : public Core::Installers::Installer {
  public:
    std::optional<Core::Installers::CommandTypes> BootSequenceCommands() const override;

  protected:
    void MapInjections() override;
};

}  // namespace WindowsPackage
