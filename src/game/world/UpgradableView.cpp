/*
 * Records when the object was selected and tells listeners, UpgradableMediator among them, about
 * its first frame.
 */
#include "game/world/UpgradableView.h"

#include "core/Engine.h"

namespace Game {

void UpgradableView::SetSelected(bool selected) {
    // Unselecting keeps the old frame number; only a selection moves it.
    if (selected) {
        _selectedFrame = GetEngine().GetTime().frameCount;
    }
    _selected = selected;
}

void UpgradableView::Start() {
    View::Start();
    _firstFrame.Dispatch();
}

}  // namespace Game
