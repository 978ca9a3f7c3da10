/*
 * Free functions that bind nothing: each one discards its arguments and leaves the binders it
 * receives as they were.
 */
#include "framework/contexts/GameBindings.h"

namespace Core::Contexts {

void BindGameModelsAndSignals(engine::inject::InjectionBinder& injection) { (void)injection; }

void BindGameStartCommands(engine::inject::CommandBinding& start) { (void)start; }

void BindGameCommandsAndMediators(engine::inject::CommandBinder& commands, engine::inject::MediationBinder& mediation) {
    (void)commands;
    (void)mediation;
}

}  // namespace Core::Contexts
