/*
 * Turns a primary-button pointer click, or a direct call, into the click event while the button is
 * active and interactable.
 */
#include "ui/Button.h"

namespace engine {

void Button::Click() {
    if (IsActiveAndEnabled() && IsInteractable()) {
        _click.Dispatch();
    }
}

void Button::OnPointerClick(const PointerEvent& event) {
    if (event.button == PointerButton::Primary) {
        Click();
    }
}

}  // namespace engine
