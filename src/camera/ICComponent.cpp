/*
 * Ties a component's listeners to its own enabled state and to the controller's readiness. Start
 * and OnEnable share EnableWhenReady, which turns them on at once or waits for OnReadySignal.
 */
#include "camera/ICComponent.h"

#include "camera/IdleCameraController.h"
#include "core/Node.h"

namespace Core::Camera {

IdleCameraController* ICComponent::controller() const {
    if (!_controller) {
        // A failed lookup is not remembered, so the next call searches again.
        _controller = GetNode().GetComponentInParent<IdleCameraController>();
    }
    return _controller.Get();
}

void ICComponent::Start() {
    EnableWhenReady();
}

void ICComponent::OnEnable() {
    EnableWhenReady();
}

void ICComponent::OnDisable() {
    // Without this, a controller that becomes ready later would turn on the listeners of a
    // disabled component.
    _waitForReady.Disconnect();
    EnableListeners(false);
}

void ICComponent::EnableWhenReady() {
    IdleCameraController* owner = controller();
    if (owner == nullptr) {
        return;
    }
    if (owner->IsReady()) {
        EnableListeners(true);
    } else if (!_waitForReady.Connected()) {
        _waitForReady = owner->OnReadySignal.AddOnce([this] { EnableListeners(true); });
    }
}

void ICComponent::EnableListeners(bool on) {
    if (_enabledListeners == on) {
        return;
    }
    _enabledListeners = on;
    SetListeners(on);
}

}  // namespace Core::Camera
