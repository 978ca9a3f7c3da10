#pragma once
// EventCatcherInstaller: binds the five pointer signals, one instance of
// each in its context. No boot commands.

#include "framework/Installer.h"

namespace Core::Input {

class EventCatcherInstaller : public Installers::Installer {
  public:
    std::optional<Installers::CommandTypes> BootSequenceCommands() const override { return std::nullopt; }

  protected:
    void MapInjections() override;
};

}  // namespace Core::Input
