#include "ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace engine {

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    _match = std::clamp(match, 0.0f, 1.0f);
}

float CanvasScaler::ScaleFactorFor(Vec2 screenSize) const {
    if (_mode == Mode::ConstantPixelSize) {
        return _constantScale > 0.0f ? _constantScale : 1.0f;
    }
    if (screenSize.x <= 0 || screenSize.y <= 0 || _referenceResolution.x <= 0 ||
        _referenceResolution.y <= 0) {
        return 1;
    }
    // Blending in log space keeps a screen twice as wide and half as tall at
    // scale 1 with match 0.5, which a straight blend would not.
    const float logWidth = std::log2(screenSize.x / _referenceResolution.x);
    const float logHeight = std::log2(screenSize.y / _referenceResolution.y);
    return std::exp2(logWidth + (logHeight - logWidth) * _match);
}

}  // namespace engine
