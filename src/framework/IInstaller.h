#pragma once
// IInstaller: what a package installer offers an installer context: its
// priority, its boot commands and the binding of its services.

#include <optional>
#include <string>
#include <vector>

#include "inject/CommandBinder.h"
#include "inject/CommandType.h"
#include "inject/InjectionBinder.h"
#include "inject/MediationBinder.h"

namespace Core::Installers {

using CommandTypes = std::vector<engine::inject::CommandType>;

class IInstaller {
  public:
    virtual ~IInstaller() = default;

    virtual int Priority() const = 0;
    virtual void SetPriority(int priority) = 0;
    // When true, Priority replaces the priority given when the installer is added.
    virtual bool OverridePriority() const = 0;
    virtual void SetOverridePriority(bool value) = 0;
    // The boot commands this installer contributes, in order; nullopt when absent.
    virtual std::optional<CommandTypes> BootSequenceCommands() const = 0;
    virtual void MapDependencies(engine::inject::InjectionBinder& injection,
                                 engine::inject::MediationBinder& mediation,
                                 engine::inject::CommandBinder& commands) = 0;
    // The installer's text form in the boot log: its dotted type name.
    virtual std::string Describe() const;
};

}  // namespace Core::Installers
