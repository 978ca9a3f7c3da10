/*
 * Clones the pulse and the pointer under the view's node and starts their animations, holding at
 * most one of each until Hide destroys them.
 */
#include "tools/tutorial/TutorialPointerView.h"

namespace Core::Tutorial {

void TutorialPointerView::Hide() {
    if (_pulseView) {
        _pulseView->GetNode().Destroy();
    }
    if (_pointerView) {
        _pointerView->GetNode().Destroy();
    }
    // The setters return early while a handle is set, so both are emptied to let the next showing
    // clone new parts.
    _pulseView = {};
    _pointerView = {};
    BaseTutorialView::Hide();
}

void TutorialPointerView::SetPulseView(const engine::Template& pulse) {
    if (_pulseView) {
        return;
    }
    _pulseView = ClonePart<BasePulseView>(pulse, GetNode(), "BasePulseView");
    // The handle is empty when the template's root lacks the part.
    if (_pulseView) {
        _pulseView->PlayAnimation();
    }
}

void TutorialPointerView::SetPointerView(const engine::Template& pointer) {
    if (_pointerView) {
        return;
    }
    _pointerView = ClonePart<BasePointerView>(pointer, GetNode(), "BasePointerView");
    if (_pointerView) {
        _pointerView->PlayAnimation();
    }
}

}  // namespace Core::Tutorial
