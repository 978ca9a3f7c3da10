#pragma once
// CanvasScaler: the scale factor of a root screen canvas, from the screen size.
//   ConstantPixelSize     the authored scale factor
//   ScaleWithScreenSize   the screen over the reference resolution, blending
//                         width (match 0) and height (match 1) logarithmically

#include "core/Component.h"
#include "math/Types.h"

namespace engine {

class CanvasScaler final : public Component {
  public:
    enum class Mode { ConstantPixelSize, ScaleWithScreenSize };

    Mode GetMode() const { return _mode; }
    void SetMode(Mode mode) { _mode = mode; }
    float ConstantScale() const { return _constantScale; }
    void SetConstantScale(float scale) { _constantScale = scale; }
    Vec2 ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Vec2 resolution) { _referenceResolution = resolution; }
    // 0 follows the width, 1 the height; clamped to 0..1.
    float MatchWidthOrHeight() const { return _match; }
    void SetMatchWidthOrHeight(float match);

    // Positive for any screen; 1 for an empty screen or a degenerate reference.
    float ScaleFactorFor(Vec2 screenSize) const;

  private:
    Mode _mode = Mode::ScaleWithScreenSize;
    float _constantScale = 1;
    Vec2 _referenceResolution{800, 600};
    float _match = 0;
};

}  // namespace engine
