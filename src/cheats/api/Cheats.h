#pragma once
// Cheats: the access point for code that opens or closes the cheat menu. One
// instance is shared by the program (there is no global); the screen puts
// itself in the panel slot. The slot reads empty once the panel's object is
// gone.

#include <concepts>

#include "cheats/api/ICheatPanelView.h"
#include "core/Handle.h"

namespace cheats {

class Cheats {
  public:
    template <class P>
    requires std::derived_from<P, engine::Object> && std::derived_from<P, ICheatPanelView>
    void SetCheatPanel(P& panel) {
        _panelObject = engine::Handle<engine::Object>(static_cast<engine::Object*>(&panel));
        _panel = &panel;
    }
    void ClearCheatPanel();
    // The panel, or null when none is set or it was destroyed.
    ICheatPanelView* CheatPanel() const { return _panelObject.IsValid() ? _panel : nullptr; }

    // Without a panel both log "Cheats.OpenPanel: panel ws not set!" and do nothing.
    void OpenPanel();
    void ClosePanel();

  private:
    engine::Handle<engine::Object> _panelObject;
    ICheatPanelView* _panel = nullptr;  // valid while _panelObject is
};

}  // namespace cheats
