/*
 * Registers itself in the node's rectangle and turns one distance into four diagonal offsets, or
 * none while not shown.
 */
#include "ui/Outline.h"

#include "core/Node.h"
#include "ui/RectTransform.h"

namespace engine {

void Outline::Awake() {
    RequireRect(GetNode())._outline = this;
}

void Outline::OnDestroy() {
    if (auto* rect = RectTransform::Of(GetNode()); rect != nullptr && rect->_outline == this) {
        rect->_outline.Reset();
    }
}

std::array<Vec2, 4> Outline::OffsetsFor(Vec2 d) {
    // A distance of (2, 1) gives (2, 1), (2, -1), (-2, 1) and (-2, -1).
    return {Vec2{d.x, d.y}, Vec2{d.x, -d.y}, Vec2{-d.x, d.y}, Vec2{-d.x, -d.y}};
}

std::vector<Vec2> Outline::Offsets() const {
    if (!IsShown()) {
        return {};
    }
    const std::array<Vec2, 4> offsets = OffsetsFor(_distance);
    return {offsets.begin(), offsets.end()};
}

}  // namespace engine
