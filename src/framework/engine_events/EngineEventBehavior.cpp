/*
 * Connects to the application's callbacks in Awake and drops the connections in OnDestroy. The
 * lambdas capture this, so they must not outlast the component.
 */
#include "framework/engine_events/EngineEventBehavior.h"

#include "core/Engine.h"

namespace Core::Utilities {

void EngineEventBehavior::Awake() {
    auto& application = GetEngine().Application();
    _application += application.OnFocus([this](bool hasFocus) { _focus.Dispatch(hasFocus); });
    _application += application.OnPause([this](bool paused) { _pause.Dispatch(paused); });
    _application += application.OnQuit([this] { _quit.Dispatch(); });
}

void EngineEventBehavior::OnDestroy() {
    _application.Clear();
}

}  // namespace Core::Utilities
