#pragma once
// UpgradeUIRequests: makes the world's requests for the upgrade panel.

#include "game/world/IUpgradeUIRequests.h"

namespace Game::UI {

class UpgradeUIRequests : public IUpgradeUIRequests {
  public:
    WindowsPackage::OpenWindowRequestPtr NewRequest() const override;
};

}  // namespace Game::UI
