/*
 * Tracks whether a control is pressed and usable, shows that as a tint on its target graphic, and
 * takes or gives up the event system's selection. Changes of state end in RefreshState, which
 * derives the tint anew from the current state.
 */
#include "ui/Selectable.h"

#include "core/Engine.h"
#include "core/Node.h"
#include "ui/CanvasGroup.h"
#include "ui/EventSystem.h"

namespace engine {

void Selectable::SetInteractable(bool interactable) {
    if (_interactable == interactable) {
        return;
    }
    _interactable = interactable;
    if (!interactable && IsSelected()) {
        GetEngine().Extension<EventSystem>().SetSelected(nullptr);
    }
    RefreshState();
}

bool Selectable::IsInteractable() const {
    // The control's own flag is not enough: the canvas groups' combined state can switch it off
    // too.
    return _interactable && CanvasGroup::Combined(GetNode()).interactable;
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    _target = graphic;
    RefreshState();
}

void Selectable::SetColors(const Colors& colors) {
    _colors = colors;
    RefreshState();
}

bool Selectable::IsSelected() const {
    if (!GetNode().IsLive()) {
        return false;
    }
    const auto* events = GetEngine().FindExtension<EventSystem>();
    return events != nullptr && events->Selected() == &GetNode();
}

Color Selectable::CurrentTint() const {
    // Disabled outranks pressed, so a control switched off while held shows the disabled colour at
    // once.
    if (!IsInteractable()) {
        return _colors.disabled;
    }
    return _pressed ? _colors.pressed : _colors.normal;
}

void Selectable::RefreshState() {
    if (Graphic* target = _target.Get()) {
        target->SetTint(CurrentTint());
    }
}

void Selectable::OnPointerDown(const PointerEvent& event) {
    if (event.button != PointerButton::Primary || !IsInteractable()) {
        return;
    }
    _pressed = true;
    GetEngine().Extension<EventSystem>().SetSelected(&GetNode());
    RefreshState();
}

void Selectable::OnPointerUp(const PointerEvent& event) {
    // Interactability is not checked here, so a press also ends on a control that was switched off
    // while held.
    if (event.button != PointerButton::Primary) {
        return;
    }
    _pressed = false;
    RefreshState();
}

void Selectable::Awake() {
    // A target assigned before Awake is kept.
    if (!_target) {
        _target = GetNode().GetComponent<Graphic>();
    }
}

void Selectable::OnEnable() {
    RefreshState();
}

void Selectable::OnDisable() {
    // Cleared here because the release may not arrive while disabled, and the control would come
    // back looking pressed.
    _pressed = false;
    if (IsSelected()) {
        GetEngine().Extension<EventSystem>().SetSelected(nullptr);
    }
    RefreshState();
}

}  // namespace engine
