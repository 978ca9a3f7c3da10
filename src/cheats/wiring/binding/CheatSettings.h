#pragma once
// CheatSettings (framework binding): the cheat menu's own settings page,
// "Cheat Settings", application-wide and sorted after every other class. Its
// one switch, "Show On Start", flips the registry's ShowOnStart and redraws
// from the hidden getter whenever the setting changes, also by other code.
//
// The registry arrives by injection (SetCheatService) after the instance is
// made and before any of its cheats run.

#include <memory>
#include <utility>
#include <vector>

#include "cheats/api/CheatCallback.h"
#include "cheats/api/CheatClassDescriptor.h"
#include "cheats/api/ICheatService.h"
#include "core/Event.h"

namespace cheats::binding {

class CheatSettings {
  public:
    static CheatClassDescriptor CheatDescriptor();

    // Kept weakly: the registry owns this instance through its registers.
    void SetCheatService(std::weak_ptr<ICheatService> cheatService) {
        _cheatService = std::move(cheatService);
    }

    // Toggle "@showonstart_toggle": writes the negation of ShowOnStart.
    void ToggleShowOnStart();
    // DataGetter "@showonstart_get" (hidden).
    bool GetShowOnStart();
    // Listener "@showonstart_listen": true adds the callback to the registry's
    // change notification, false removes that same callback.
    void ShowOnStartHandler(CheatCallback callback, bool subscribe);

  private:
    // Throws std::logic_error when no registry was injected or it is gone.
    std::shared_ptr<ICheatService> Service() const;

    std::weak_ptr<ICheatService> _cheatService;
    std::vector<std::pair<CheatCallback, engine::Connection>> _showOnStartListeners;
};

}  // namespace cheats::binding
