#pragma once
// IUpgradeUIRequests: how an upgradable object asks for the upgrade panel.
// The request names the panel's window class, UpgradeUIView, with a new
// UpgradeUIOptions; both belong to the interface, which sits above the world,
// so the interface binds the maker (one shared instance in the game context)
// and the world only dispatches what it makes.

#include "WindowsPackage/api/OpenWindowRequest.h"

namespace Game {

class IUpgradeUIRequests {
  public:
    virtual ~IUpgradeUIRequests() = default;
    // A new request, every field but the window class and its options at
    // its default.
    virtual WindowsPackage::OpenWindowRequestPtr NewRequest() const = 0;
};

}  // namespace Game
