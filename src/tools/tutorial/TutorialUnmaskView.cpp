/*
 * Activates the view, then has a routine turn its mask off and, after a short wait, on again. The
 * touch blocker is switched separately.
 */
#include "tools/tutorial/TutorialUnmaskView.h"

namespace Core::Tutorial {

void TutorialUnmaskView::Show() {
    BaseTutorialView::Show();
    if (SoftMaskComponent) {
        StartRoutine(RefreshMask());
    }
}

engine::Routine TutorialUnmaskView::RefreshMask() {
    if (SoftMaskComponent) {
        SoftMaskComponent->SetEnabled(false);
    }
    co_await engine::WaitRealSeconds{MaskRefreshSeconds};
    // Tested again because the mask may have gone during the wait.
    if (SoftMaskComponent) {
        SoftMaskComponent->SetEnabled(true);
    }
}

void TutorialUnmaskView::SetInteractable(bool interactable) {
    if (RaycastBlocker) {
        RaycastBlocker->SetActive(!interactable);
    }
}

}  // namespace Core::Tutorial
