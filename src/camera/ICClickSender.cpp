/*
 * Subscribes to the controller's click signal and passes an accepted click to the receiver that
 * ClickTargetAt finds.
 */
#include "camera/ICClickSender.h"

#include "camera/ClickTarget.h"
#include "camera/IdleCameraController.h"

namespace Core::Camera {

void ICClickSender::SetListeners(bool on) {
    // Disconnecting first keeps a repeated turn-on from subscribing twice, and is all that turning
    // off needs.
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
    // Looked up on each click, so a camera that is absent now just means this click is dropped.
    const engine::Camera* view = controller() != nullptr ? controller()->camera() : nullptr;
    if (view == nullptr) {
        return;
    }
    if (const ClickTarget target = ClickTargetAt(GetEngine(), *view, event.position); target.receiver) {
        target.receiver->OnClick();
    }
}

}  // namespace Core::Camera
