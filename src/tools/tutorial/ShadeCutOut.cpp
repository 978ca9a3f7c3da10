/*
 * Turns the hole from screen pixels into the rectangle's local space, then lays four strips and
 * the rim around it. SetHole stores the hole and places the strips at once only when the component
 * is enabled; otherwise the next enabling picks the stored hole up.
 */
#include "tools/tutorial/ShadeCutOut.h"

#include <algorithm>

#include "core/Node.h"

namespace Core::Tutorial {

namespace {
void Lay(const engine::Handle<engine::RectTransform>& strip, engine::Vec2 from, engine::Vec2 size) {
    if (!strip) {
        return;
    }
    // With anchors and pivot at the lower left, position and size are plain offsets from the
    // parent's lower left corner.
    strip->SetAnchors({0, 0}, {0, 0});
    strip->SetPivot({0, 0});
    strip->SetAnchoredPosition(from);
    strip->SetSizeDelta(glm::max(size, engine::Vec2(0, 0)));
}
}  // namespace

void ShadeCutOut::SetHole(const engine::Rect& screenRect) {
    _hole = screenRect;
    if (IsActiveAndEnabled()) {
        Place();
    }
}

void ShadeCutOut::Place() {
    auto* own = engine::RectTransform::Of(GetNode());
    if (own == nullptr) {
        return;
    }
    const engine::Rect area = own->GetRect();
    engine::Vec2 low{0, 0};
    engine::Vec2 high{0, 0};
    // If either corner has no local point, the strips keep their last placement.
    if (!own->ScreenToLocal({_hole.xMin(), _hole.yMin()}, low) ||
        !own->ScreenToLocal({_hole.xMax(), _hole.yMax()}, high)) {
        return;
    }
    if (_hole.width > 0 && _hole.height > 0) {
        low -= engine::Vec2(Margin);
        high += engine::Vec2(Margin);
    } else {
        // An empty hole shrinks to the centre point. In a 100 by 100 area Bottom and Top are then
        // 100 by 50 each and Left and Right have no height, so everything is shaded.
        low = high = area.Center();
    }
    const engine::Vec2 areaMin(area.xMin(), area.yMin());
    const engine::Vec2 areaMax(area.xMax(), area.yMax());
    // Clamping keeps a hole that reaches past the area from giving strips a negative size;
    // subtracting areaMin moves the origin to the corner that Lay measures from.
    low = glm::clamp(low, areaMin, areaMax) - areaMin;
    high = glm::clamp(high, areaMin, areaMax) - areaMin;
    const engine::Vec2 size = areaMax - areaMin;
    Lay(Bottom, {0, 0}, {size.x, low.y});
    Lay(Top, {0, high.y}, {size.x, size.y - high.y});
    Lay(Left, {0, low.y}, {low.x, high.y - low.y});
    Lay(Right, {high.x, low.y}, {size.x - high.x, high.y - low.y});
    Lay(Rim, low, high - low);
}

}  // namespace Core::Tutorial
