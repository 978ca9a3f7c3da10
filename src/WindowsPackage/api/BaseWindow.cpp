/*
 * Switches a window's node on and off and turns a tap on its close button, or a direct Hide call,
 * into a close request that others carry out.
 */
#include "WindowsPackage/api/BaseWindow.h"

#include "core/Node.h"

namespace WindowsPackage {

engine::RectTransform& BaseWindow::ScreenRect() {
    if (!_rectTransform) {
        _rectTransform = &engine::RequireRect(GetNode());
    }
    return *_rectTransform;
}

void BaseWindow::EnableWindow() {
    GetNode().SetActive(true);
}

void BaseWindow::DisableWindow() {
    GetNode().SetActive(false);
    _isWindowInitialized = false;
}

void BaseWindow::OnEnable() {
    View::OnEnable();
    if (CloseButton) {
        // Replacing the connection keeps one subscription however often the
        // window is shown.
        _closeClick = CloseButton->OnClick([this] { Hide(); });
    }
}

void BaseWindow::Hide() {
    if (!_isWindowInitialized) {
        return;
    }
    // One request per showing comes from the button; OnEnable connects it again.
    if (CloseButton) {
        _closeClick.Disconnect();
    }
    _startHideEvent.Dispatch(WindowLayer());
}

}  // namespace WindowsPackage
