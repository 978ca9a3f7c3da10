#pragma once
// Installer: base of package installers that live as components on scene
// objects. MapDependencies keeps the three binders and calls MapInjections,
// MapMediators and MapCommands, in this order.
//
// The binders belong to the context. An installer lives on a node under the
// context's root object, and child nodes are freed before the root's context
// view, so the binders outlive every installer that keeps them.

#include <memory>

#include "core/Component.h"
#include "framework/IInstaller.h"

namespace Core::Installers {

class Installer : public engine::Component, public IInstaller {
  public:
    int _priority = 0;
    bool _overridePriority = false;

    void MapDependencies(engine::inject::InjectionBinder& injection,
                         engine::inject::MediationBinder& mediation,
                         engine::inject::CommandBinder& commands) override;
    int Priority() const override { return _priority; }
    void SetPriority(int priority) override { _priority = priority; }
    bool OverridePriority() const override { return _overridePriority; }
    void SetOverridePriority(bool value) override { _overridePriority = value; }
    std::optional<CommandTypes> BootSequenceCommands() const override = 0;
    // "NodeName (Dotted.Type)"
    std::string Describe() const override;

  protected:
    virtual void MapInjections() {}
    virtual void MapMediators() {}
    virtual void MapCommands() {}

    engine::inject::InjectionBinder& InjectionBinder() const;
    engine::inject::MediationBinder& MediationBinder() const;
    engine::inject::CommandBinder& CommandBinder() const;

  private:
    std::shared_ptr<engine::inject::InjectionBinder> _injection;
    engine::inject::MediationBinder* _mediation = nullptr;
    engine::inject::CommandBinder* _commands = nullptr;
};

}  // namespace Core::Installers
