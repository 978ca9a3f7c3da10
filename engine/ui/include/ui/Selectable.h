#pragma once
// Selectable: the base of controls the player presses (buttons, sliders, text
// inputs). It can be made non-interactable, on its own or by a canvas group
// above it, and shows its state by tinting its target graphic: normal,
// pressed, or disabled.
//
// A press on an interactable selectable selects it in the event system.

#include "core/Component.h"
#include "core/Handle.h"
#include "math/Types.h"
#include "ui/Graphic.h"
#include "ui/PointerEvent.h"

namespace engine {

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
  public:
    struct Colors {
        Color normal = Color::White();
        Color pressed{0.78f, 0.78f, 0.78f, 1};
        Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
    };

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    // Its own flag and every canvas group above it allow it.
    bool IsInteractable() const;

    Graphic* TargetGraphic() const { return _target.Get(); }
    void SetTargetGraphic(Graphic* graphic);
    const Colors& GetColors() const { return _colors; }
    void SetColors(const Colors& colors);
    bool IsPressed() const { return _pressed; }
    bool IsSelected() const;
    // The tint for the state it is in now.
    Color CurrentTint() const;
    // Re-applies the tint (the state of a canvas group above changed).
    void RefreshState();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnSelect() override {}
    void OnDeselect() override {}

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    Handle<Graphic> _target;
    Colors _colors;
    bool _interactable = true;
    bool _pressed = false;
};

}  // namespace engine
