/*
 * Shows or hides the panel in the slot, asking CheatPanel() on each call so that a destroyed panel
 * leads to the logged error, not a stale pointer.
 */
#include "cheats/api/Cheats.h"

#include "core/Log.h"

namespace cheats {

namespace {
void LogNoPanel() {
    engine::Log::Error("Cheats.OpenPanel: panel ws not set!");
}
}  // namespace

void Cheats::ClearCheatPanel() {
    _panelObject.Reset();
    _panel = nullptr;
}

void Cheats::OpenPanel() {
    if (ICheatPanelView* panel = CheatPanel()) {
        panel->Show();
    } else {
        LogNoPanel();
    }
}

void Cheats::ClosePanel() {
    if (ICheatPanelView* panel = CheatPanel()) {
        panel->Hide();
    } else {
        LogNoPanel();
    }
}

}  // namespace cheats
