/*
 * Works out which part of a rectangle a partly filled image covers, scaling one side by the fill
 * amount.
 */
#include "ui/Image.h"

#include <algorithm>
#include <cmath>

#include "ui/RectTransform.h"

namespace engine {

void Image::SetFillAmount(float amount) {
    // std::clamp would let NaN through, so NaN becomes 0 first.
    Change(_fillAmount, std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f));
}

Rect Image::VisibleRect(const Rect& whole) const {
    if (_type != ImageType::Filled || _fillMethod == FillMethod::Radial360) {
        return whole;
    }
    Rect visible = whole;
    if (_fillMethod == FillMethod::Horizontal) {
        visible.width = whole.width * _fillAmount;
        if (_fillOrigin == 1) {
            // With xMax 110, width 100 and amount 0.25, x becomes 85.
            visible.x = whole.xMax() - visible.width;
        }
    } else {
        visible.height = whole.height * _fillAmount;
        if (_fillOrigin == 1) {
            visible.y = whole.yMax() - visible.height;
        }
    }
    return visible;
}

}  // namespace engine
