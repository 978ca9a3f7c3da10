#pragma once
// ICheatService: the cheat registry as the screen and the wiring see it.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "cheats/api/CheatClassMap.h"
#include "cheats/api/CheatGroupReference.h"
#include "core/Event.h"

namespace cheats {

class ICheatService {
  public:
    virtual ~ICheatService() = default;

    // Called after every write of ShowOnStart; dropping the connection removes the listener.
    [[nodiscard]] virtual engine::Connection OnShowOnStartChanged(std::function<void()> listener) = 0;
    virtual bool ShowOnStart() = 0;
    virtual void SetShowOnStart(bool show) = 0;
    // Every method reference of each registered class, in creation order.
    virtual const CheatMethodsByClass& CheatsRegister() const = 0;
    // The groups of each registered class, in display order.
    virtual const CheatGroupsByClass& CheatGroupsRegister() const = 0;
    virtual const std::vector<CheatGroupReferencePtr>& QuickAccessRegister() const = 0;
    // Registers the classes of a context key (nullopt: the application-wide
    // classes) and returns only those, in registration order.
    virtual CheatGroupsByClass RegisterCheats(const std::optional<std::string>& contextKey) = 0;
    // Releases the registered classes of a context key and returns them.
    virtual CheatGroupsByClass UnregisterCheats(const std::optional<std::string>& contextKey) = 0;
};

}  // namespace cheats
