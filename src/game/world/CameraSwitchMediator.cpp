/*
 * Links the view switch to the rest of the game. It keeps the model's current camera up to date,
 * tells the ship sequences when a switch begins and ends, and on arrival in the upgrade view
 * focuses the room that fits the ship level. In the overview it also passes taps on to whatever
 * receiver lies under them.
 */
#include "game/world/CameraSwitchMediator.h"

#include <string>

#include "camera/ClickTarget.h"
#include "core/Log.h"

namespace Game {

void CameraSwitchMediator::OnRegister() {
    View->sequences = Sequences;
    _links += View->ViewSwitchStart.Connect([this](bool target) { OnSwitchStart(target); });
    _links += View->ViewSwitchEnd.Connect([this](bool target) { OnSwitchEnd(target); });
    GDModel->currentCamera = View->sideView ? View->SideCamera() : View->StrategyCamera();
    if (OnClickSignal) {
        _links += OnClickSignal->AddListener([this](const engine::PointerEvent& e) { OnOverviewTap(e); });
    }
}

void CameraSwitchMediator::OnSwitchStart(bool /*target*/) {
    if (Sequences) {
        Sequences->SetSwitching(true);
    }
}

void CameraSwitchMediator::OnSwitchEnd(bool target) {
    // Stored before the focus signal, so its listeners find the new camera in the model.
    GDModel->currentCamera = target ? View->SideCamera() : View->StrategyCamera();
    if (target) {
        // With two rooms authored, level 1 takes the second and level 2 is reported; a negative
        // level turns into a huge index and is reported too.
        const auto level = static_cast<size_t>(GDModel->ShipLevel);
        const auto& cabins = View->captainsRoomsUpgradable;
        if (level < cabins.size() && cabins[level]) {
            FocusAtUpgradableSignal->Dispatch(cabins[level]->Key());
        } else {
            engine::Log::Error("No captain's cabin authored for ship level " + std::to_string(level) +
                               ": the upgrade view focuses nothing");
        }
    }
    // Last: a morph that waited for the switch starts now.
    if (Sequences) {
        Sequences->SetSwitching(false);
    }
}

void CameraSwitchMediator::OnOverviewTap(const engine::PointerEvent& event) {
    // Pointer ids above 0, such as a second finger, are dropped.
    if (View->InUpgradeView() || View->Switching() || event.pointerId > 0 ||
        event.button != engine::PointerButton::Primary) {
        return;
    }
    const engine::Camera* camera = View->StrategyCamera();
    if (camera == nullptr || !camera->IsActiveAndEnabled()) {
        return;
    }
    if (const auto target = Core::Camera::ClickTargetAt(View->GetEngine(), *camera, event.position);
        target.receiver != nullptr) {
        target.receiver->OnClick();
    }
}

}  // namespace Game
