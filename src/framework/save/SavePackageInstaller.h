#pragma once
// SavePackageInstaller: binds ISaveService and ISaveServiceInitialize to one
// LocalStorageSaveService seen by every context; its boot step creates it
// (and so runs its Initialize) in boot order.

#include "framework/Installer.h"

namespace Core::Saves {

class SavePackageInstaller : public Installers::Installer {
  public:
    std::optional<Installers::CommandTypes> BootSequenceCommands() const override;

  protected:
    void MapInjections() override;
};

}  // namespace Core::Saves
