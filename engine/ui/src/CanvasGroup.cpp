/*
 * Combines the opacity, interactability and raycast blocking of nested groups, and tells the
 * selectables below when their state may have changed. Opacity needs no such notice, since
 * Combined works it out on each call.
 */
#include "ui/CanvasGroup.h"

#include <algorithm>
#include <cmath>

#include "core/Node.h"
#include "ui/RectTransform.h"
#include "ui/Selectable.h"

namespace engine {

void CanvasGroup::SetAlpha(float alpha) {
    // NaN is caught first because clamp would let it through.
    _alpha = std::isnan(alpha) ? 0.0f : std::clamp(alpha, 0.0f, 1.0f);
}

void CanvasGroup::SetInteractable(bool interactable) {
    if (_interactable != interactable) {
        _interactable = interactable;
        RefreshSelectables();
    }
}

void CanvasGroup::SetIgnoreParentGroups(bool ignore) {
    if (_ignoreParentGroups != ignore) {
        _ignoreParentGroups = ignore;
        RefreshSelectables();
    }
}

// Walks upwards, skipping disabled groups. Two groups at alpha 0.5 give 0.25. A group that ignores
// its parents still contributes its own values before the walk stops.
CanvasGroup::State CanvasGroup::Combined(const Node& node) {
    State state;
    for (const Node* n = &node; n != nullptr; n = n->Parent()) {
        const auto* group = n->GetComponent<CanvasGroup>();
        if (group == nullptr || !group->Enabled()) {
            continue;
        }
        state.alpha *= group->_alpha;
        state.interactable = state.interactable && group->_interactable;
        state.blocksRaycasts = state.blocksRaycasts && group->_blocksRaycasts;
        if (group->_ignoreParentGroups) {
            break;
        }
    }
    return state;
}

// Reaches selectables under nested groups too; each one re-evaluates its own state.
void CanvasGroup::RefreshSelectables() {
    if (!GetNode().IsLive()) {
        return;
    }
    for (Selectable* selectable : GetNode().GetComponentsInChildren<Selectable>()) {
        selectable->RefreshState();
    }
}

void CanvasGroup::Awake() {
    RequireRect(GetNode())._group = this;
}

void CanvasGroup::OnEnable() {
    RefreshSelectables();
}

void CanvasGroup::OnDisable() {
    RefreshSelectables();
}

void CanvasGroup::OnDestroy() {
    if (auto* rect = GetNode().GetComponent<RectTransform>(); rect != nullptr && rect->_group == this) {
        rect->_group.Reset();
    }
}

}  // namespace engine
