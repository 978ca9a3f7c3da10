/*
 * Narrows the clip rectangle inherited from above to the mask's own canvas area, or passes it on
 * unchanged while not clipping. Awake and OnDestroy keep the mask registered in its rectangle.
 */
#include "ui/Mask.h"

#include <algorithm>

#include "core/Node.h"
#include "ui/RectTransform.h"

namespace engine {

void Mask::Awake() {
    RequireRect(GetNode())._mask = this;
}

void Mask::OnDestroy() {
    if (auto* rect = RectTransform::Of(GetNode()); rect != nullptr && rect->_mask == this) {
        rect->_mask.Reset();
    }
}

Rect Mask::Intersect(const Rect& a, const Rect& b) {
    const float xMin = std::max(a.xMin(), b.xMin());
    const float yMin = std::max(a.yMin(), b.yMin());
    const float xMax = std::min(a.xMax(), b.xMax());
    const float yMax = std::min(a.yMax(), b.yMax());
    // Rectangles that miss or merely touch each other give an empty result instead of one with
    // negative sides.
    if (xMax <= xMin || yMax <= yMin) {
        return {a.x, a.y, 0, 0};
    }
    return Rect::MinMax(xMin, yMin, xMax, yMax);
}

std::optional<Rect> Mask::ClipWithin(const RectPlacement& placement, const std::optional<Rect>& above) const {
    if (!IsClipping()) {
        return above;
    }
    const Rect own = placement.CanvasRect();
    return above ? Intersect(own, *above) : own;
}

}  // namespace engine
