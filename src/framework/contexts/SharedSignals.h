#pragma once
// The signals the core context shares with every later context (the game,
// the cheats, the popups): each replaced by a fresh cross-context instance
// whenever a core context maps its bindings.

#include "inject/InjectionBinder.h"

namespace Core::Contexts {

void BindSharedSignals(engine::inject::InjectionBinder& injection);

}  // namespace Core::Contexts
