/*
 * Searches for tutorial views below a parent node, which has to be set first: without it, hiding
 * does nothing and finding gives null. Results are not kept, so each call walks the children
 * again.
 */
#include "game/tutorial/TutorialComponentsService.h"

#include "tools/tutorial/BaseTutorialView.h"

namespace Game::Tutorial {

using Core::Tutorial::BaseTutorialView;

void TutorialComponentsService::SetParentTransform(engine::Node* parent) {
    _parent = engine::Handle<engine::Node>(parent);
}

void TutorialComponentsService::HideAllComponents() {
    if (!_parent) {
        return;
    }
    for (BaseTutorialView* view : _parent->GetComponentsInChildren<BaseTutorialView>(true)) {
        view->Hide();
    }
}

BaseTutorialView* TutorialComponentsService::FindComponent(
    const std::function<bool(BaseTutorialView&)>& isKind) {
    if (!_parent) {
        return nullptr;
    }
    // The first view that satisfies the predicate wins.
    for (BaseTutorialView* view : _parent->GetComponentsInChildren<BaseTutorialView>(true)) {
        if (isKind(*view)) {
            return view;
        }
    }
    return nullptr;
}

}  // namespace Game::Tutorial
