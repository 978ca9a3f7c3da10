/*
 * Fades an overlay image in and out and turns taps on it into throttled click events. Both fades
 * pass through StoreTween, so a Show during a Hide kills the fade whose completion would have
 * deactivated the node.
 */
#include "WindowsPackage/api/ShadingUI.h"

#include "core/Node.h"
#include "ui/UiTweens.h"

namespace WindowsPackage {

void ShadingUI::ContextSetImage() {
    if (!_image) {
        _image = GetNode().GetComponent<engine::Image>();
    }
}

void ShadingUI::Show() {
    GetNode().SetActive(true);
    ContextSetImage();
    if (_image) {
        StoreTween(engine::tween::FadeTo(*_image, _fadeTarget, _duration));
    }
}

void ShadingUI::Hide() {
    if (!GetNode().ActiveSelf()) {
        return;
    }
    ContextSetImage();
    if (!_image) {
        GetNode().SetActive(false);
        return;
    }
    // The fade may outlast the overlay, so its callback holds a handle and checks it before
    // touching the node.
    engine::Handle<ShadingUI> self(this);
    StoreTween(engine::tween::FadeTo(*_image, 0.0f, _duration).OnComplete([self] {
        if (self) {
            self->GetNode().SetActive(false);
        }
    }));
}

void ShadingUI::StoreTween(engine::tween::TweenBase& tween) {
    if (_tween) {
        _tween->Kill(false);
    }
    _tween = &tween;
}

void ShadingUI::OnPointerClick(const engine::PointerEvent&) {
    if (!_isClickable) {
        return;
    }
    StartRoutine(ClickDelay());
    _clickEvent.Dispatch();
}

engine::Routine ShadingUI::ClickDelay() {
    _isClickable = false;
    co_await engine::WaitRealSeconds{_clickDelaySec};
    _isClickable = true;
}

// A click delay cut off before its wait ended would leave the flag false, so enabling resets it.
void ShadingUI::OnEnable() {
    View::OnEnable();
    _isClickable = true;
}

void ShadingUI::Start() {
    View::Start();
    ContextSetImage();
}

}  // namespace WindowsPackage
