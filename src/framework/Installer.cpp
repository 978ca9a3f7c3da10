/*
 * Stores the context's binders and then runs the mapping hooks, which reach them through the
 * protected accessors. Before MapDependencies has run, the accessors fail their asserts in builds
 * that keep asserts.
 */
#include "framework/Installer.h"

#include <cassert>

#include "core/Node.h"
#include "core/TypeName.h"

namespace Core::Installers {

void Installer::MapDependencies(engine::inject::InjectionBinder& injection,
                                engine::inject::MediationBinder& mediation,
                                engine::inject::CommandBinder& commands) {
    // All three are stored before the first hook, since a hook may use any accessor. The injection
    // binder is held by shared ownership, the other two as plain pointers.
    _injection = injection.shared_from_this();
    _mediation = &mediation;
    _commands = &commands;
    MapInjections();
    MapMediators();
    MapCommands();
}

std::string Installer::Describe() const {
    return GetNode().Name() + " (" + engine::TypeNameOfObject(*this) + ")";
}

engine::inject::InjectionBinder& Installer::InjectionBinder() const {
    assert(_injection && "the binders are set by MapDependencies");
    return *_injection;
}

engine::inject::MediationBinder& Installer::MediationBinder() const {
    assert(_mediation != nullptr && "the binders are set by MapDependencies");
    return *_mediation;
}

engine::inject::CommandBinder& Installer::CommandBinder() const {
    assert(_commands != nullptr && "the binders are set by MapDependencies");
    return *_commands;
}

}  // namespace Core::Installers
