/*
 * Turns the saved ship level into active flags on the view's two node lists, both through the same
 * index comparison. The morph signals then drive only the groups; the forms themselves are set
 * here once, at registration.
 */
#include "game/world/ShipUpgradeMediator.h"

namespace Game {

namespace {
// Entry i shown exactly when i is the level.
void ShowOnly(const std::vector<engine::Handle<engine::Node>>& nodes, int level) {
    // At level 1 only entry 1 is active. A level outside the list hides every entry, and an empty
    // handle is skipped.
    for (size_t i = 0; i < nodes.size(); ++i) {
        if (engine::Node* node = nodes[i].Get()) {
            node->SetActive(static_cast<int>(i) == level);
        }
    }
}
}  // namespace

void ShipUpgradeMediator::OnRegister() {
    ShowOnly(View->ships, GDModel->ShipLevel);
    RefreshShipState();
    _links += MorphAnimationStartSignal->AddListener([this](bool state) { SwitchStateAllViews(state); });
    _links += MorphAnimationEndSignal->AddListener([this] { RefreshShipState(); });
}

void ShipUpgradeMediator::RefreshShipState() {
    ShowOnly(View->upgradableViews, GDModel->ShipLevel);
}

void ShipUpgradeMediator::SwitchStateAllViews(bool state) {
    for (const auto& group : View->upgradableViews) {
        if (engine::Node* node = group.Get()) {
            node->SetActive(state);
        }
    }
}

}  // namespace Game
