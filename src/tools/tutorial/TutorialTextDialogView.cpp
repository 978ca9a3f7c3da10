/*
 * Keeps at most one speech bubble under the host node: a new one replaces the last, and Hide
 * destroys it. A fresh bubble gets its Preset here, but its animation is not started.
 */
#include "tools/tutorial/TutorialTextDialogView.h"

namespace Core::Tutorial {

void TutorialTextDialogView::Hide() {
    if (_textDialogueView) {
        _textDialogueView->GetNode().Destroy();
    }
    _textDialogueView = {};
    BaseTutorialView::Hide();
}

void TutorialTextDialogView::SetTextDialogueView(const engine::Template& dialogue) {
    // Without a host there is nowhere to clone to, and the bubble held, if any, is left as it is.
    if (!DialogueHost) {
        return;
    }
    // A bubble left behind would show again with the next one.
    if (_textDialogueView) {
        _textDialogueView->GetNode().Destroy();
    }
    _textDialogueView = ClonePart<BaseTextDialogueView>(dialogue, *DialogueHost, "BaseTextDialogueView");
    if (_textDialogueView) {
        _textDialogueView->Preset();
    }
}

}  // namespace Core::Tutorial
