/*
 * Slides the label between its place and HiddenY on alternate clicks, while Awake destroys the
 * node that carries the component.
 */
#include "tools/version/ProjectVersionView.h"

#include "core/Node.h"
#include "tween/Tweens.h"
#include "ui/UiTweens.h"

namespace Core::Tools {

void ProjectVersionView::Awake() {
    GetNode().Destroy();
}

void ProjectVersionView::OnPointerClick(const engine::PointerEvent& /*event*/) {
    // Flipped before the rectangle is checked, so IsActive follows the clicks even without a
    // label.
    _isActive = !_isActive;
    if (!_projectVersionRect) {
        return;
    }
    // Ends a slide still running, so that two tweens do not pull the label opposite ways.
    engine::tween::KillTweensOf(GetEngine(), *_projectVersionRect);
    if (_isActive) {
        engine::tween::AnchoredMoveTo(*_projectVersionRect, {0, 0}, SlideSeconds)
            .SetEase(engine::tween::Ease::OutQuad);
    } else {
        engine::tween::AnchoredMoveTo(*_projectVersionRect, {0, HiddenY}, SlideSeconds)
            .SetEase(engine::tween::Ease::InQuad);
    }
}

}  // namespace Core::Tools
