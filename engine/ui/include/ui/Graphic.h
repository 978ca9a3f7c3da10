#pragma once
// Graphic: an element that is drawn, and hit by the pointer when it is a
// raycast target. One graphic per node; it needs a RectTransform and adds one
// when the node has none.

#include "core/Component.h"
#include "core/Handle.h"
#include "math/Types.h"
#include "ui/RectTransform.h"

namespace engine {

class Graphic : public Component {
  public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    // Hit by the pointer (and so blocking what lies below).
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }
    // Set by the selectable that uses this graphic to show its state.
    Color Tint() const { return _tint; }
    void SetTint(Color tint) { _tint = tint; }
    // Colour times tint, its opacity times the canvas groups' opacity.
    Color DrawColor() const;

    RectTransform& GetRectTransform() const;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    Color _color = Color::White();
    Color _tint = Color::White();
    bool _raycastTarget = true;
    mutable Handle<RectTransform> _rect;
};

}  // namespace engine
