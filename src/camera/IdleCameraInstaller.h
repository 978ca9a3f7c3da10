#pragma once
// IdleCameraInstaller: the idle camera's model and its three signals, one of
// each in the context, and IIdleCameraBehaviour as one instance seen by every
// context, replacing the one of a previous load of the scene. No boot commands.

#include "framework/Installer.h"

namespace Core::Camera {

class IdleCameraInstaller : public Installers::Installer {
  public:
    std::optional<Installers::CommandTypes> BootSequenceCommands() const override { return std::nullopt; }

  protected:
    void MapInjections() override;
};

}  // namespace Core::Camera
