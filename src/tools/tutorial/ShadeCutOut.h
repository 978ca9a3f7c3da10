#pragma once
// ShadeCutOut: a shade with a rectangular hole, made of four strips around
// it, so the target shows undimmed without masking anything. It sits on a
// full-screen rectangle whose strips (children) it places; a rim, if set,
// frames the hole. The hole is a screen rectangle in pixels (an empty one
// shades everything).
//
// While the component is disabled the strips stay where they are; enabling
// it places them again at once. That is all the unmask view asks of a mask.

#include "core/Component.h"
#include "core/Handle.h"
#include "math/Types.h"
#include "ui/RectTransform.h"

namespace Core::Tutorial {

class ShadeCutOut final : public engine::Component {
  public:
    // --- Authored ---
    engine::Handle<engine::RectTransform> Top;
    engine::Handle<engine::RectTransform> Bottom;
    engine::Handle<engine::RectTransform> Left;
    engine::Handle<engine::RectTransform> Right;
    engine::Handle<engine::RectTransform> Rim;  // optional
    float Margin = 12;                          // canvas units between the target and the shade

    const engine::Rect& Hole() const { return _hole; }
    // Places the strips at once when enabled.
    void SetHole(const engine::Rect& screenRect);

  protected:
    void OnEnable() override { Place(); }
    void LateUpdate() override { Place(); }

  private:
    void Place();

    engine::Rect _hole{0, 0, 0, 0};
};

}  // namespace Core::Tutorial
