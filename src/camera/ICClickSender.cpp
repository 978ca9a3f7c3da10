#include "camera/ICClickSender.h"

#include <vector>

#include "camera/ClickReceivers.h"
#include "camera/IdleCameraController.h"
#include "scene3d/Physics.h"

namespace Core::Camera {

void ICClickSender::SetListeners(bool on) {
    _clickLink.Disconnect();
    IdleCameraController* owner = controller();
    if (on && owner != nullptr && owner->onClickSignal) {
        _clickLink = owner->onClickSignal->AddListener([this](const engine::PointerEvent& e) { OnClick(e); });
    }
}

void ICClickSender::OnClick(const engine::PointerEvent& event) {
    if (!_inputAllowed || event.pointerId > 0 || event.button != engine::PointerButton::Primary) {
        return;
    }
    const engine::Camera* view = controller() != nullptr ? controller()->camera() : nullptr;
    if (view == nullptr) {
        return;
    }
    const engine::Ray ray = view->ScreenPointToRay(event.position);
    const std::vector<engine::RaycastHit> hits =
        GetEngine().Extension<engine::Physics>().RaycastAll(ray, view->FarClipPlane());
    auto& receivers = GetEngine().Extension<ClickReceivers>();
    for (const engine::RaycastHit& hit : hits) {
        engine::Node* node = hit.node.Get();
        if (node == nullptr) {
            continue;
        }
        if (IClickReceiver* receiver = receivers.Find(*node); receiver != nullptr && receiver->clickable()) {
            receiver->OnClick();
            return;
        }
    }
}

}  // namespace Core::Camera
