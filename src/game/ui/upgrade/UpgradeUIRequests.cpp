/*
 * Pairs the upgrade panel's view type with a new options object for each request, so requests
 * share none.
 */
#include "game/ui/upgrade/UpgradeUIRequests.h"

#include "game/ui/upgrade/UpgradeUIOptions.h"
#include "game/ui/upgrade/UpgradeUIView.h"

namespace Game::UI {

WindowsPackage::OpenWindowRequestPtr UpgradeUIRequests::NewRequest() const {
    return WindowsPackage::OpenWindowRequest::Of<UpgradeUIView>(std::make_shared<UpgradeUIOptions>());
}

}  // namespace Game::UI
