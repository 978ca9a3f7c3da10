#pragma once
// What the game context binds, kept apart from the context so that each
// game system adds its lines here.

#include "inject/CommandBinder.h"
#include "inject/InjectionBinder.h"
#include "inject/MediationBinder.h"

namespace Core::Contexts {

// The game's models (replacing the previous game scene's) and signals.
void BindGameModelsAndSignals(engine::inject::InjectionBinder& injection);
// GameContextStartSignal's sequence: the game data, then the balance.
void BindGameStartCommands(engine::inject::CommandBinding& start);
void BindGameCommandsAndMediators(engine::inject::CommandBinder& commands, engine::inject::MediationBinder& mediation);

}  // namespace Core::Contexts
