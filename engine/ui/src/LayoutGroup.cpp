/*
 * Places a node's active children in a row or column and can then fit its own length to them.
 * Awake stores the group in its rectangle, through which a child's RectTransform::Changed reaches
 * it to mark it dirty. LateUpdate calls Layout when that mark, the group's size or the list of
 * children has changed. Layout measures first and places second, and FitLength may pass a new size
 * on to an enclosing group.
 */
#include "ui/LayoutGroup.h"

#include <algorithm>
#include <vector>

#include "core/Node.h"
#include "ui/RectTransform.h"

namespace engine {

void LayoutGroup::Awake() {
    RequireRect(GetNode())._layout = this;
}

void LayoutGroup::OnDestroy() {
    // If another group has taken the slot since, its registration must stay.
    if (auto* rect = RectTransform::Of(GetNode()); rect != nullptr && rect->_layout == this) {
        rect->_layout.Reset();
    }
}

uint64_t LayoutGroup::ChildrenSignature() const {
    uint64_t signature = GetNode().ChildCount();
    for (const auto& child : GetNode().Children()) {
        // Mixing in both flags lets a child that is switched off or being destroyed trigger a new
        // layout, just as an added or moved one does.
        const auto word = reinterpret_cast<uintptr_t>(child.get()) ^ (child->ActiveSelf() ? 1u : 0u) ^
                          (child->IsDestroying() ? 2u : 0u);
        signature = (signature ^ word) * 1099511628211ull;  // order matters
    }
    return signature;
}

void LayoutGroup::LateUpdate() {
    const RectTransform* self = RectTransform::Of(GetNode());
    if (self == nullptr) {
        return;
    }
    if (_dirty || self->Size() != _laidOutSize || ChildrenSignature() != _laidOutChildren) {
        Layout();
    }
}

void LayoutGroup::Layout() {
    const RectTransform* self = RectTransform::Of(GetNode());
    if (self == nullptr) {
        return;
    }
    ++_passes;
    _dirty = false;
    _laidOutSize = self->Size();
    _laidOutChildren = ChildrenSignature();
    std::vector<RectTransform*>& children = _children;
    children.clear();
    for (const auto& child : GetNode().Children()) {
        if (!child->ActiveSelf() || child->IsDestroying()) {
            continue;
        }
        if (auto* rect = RectTransform::Of(*child)) {
            children.push_back(rect);
        }
    }
    if (children.empty()) {
        if (_fitChildren) {
            FitLength(_vertical ? _padding.top + _padding.bottom : _padding.left + _padding.right);
        }
        return;
    }
    _layingOut = true;

    // Axis 0 is x, 1 is y; "main" is the axis children follow each other on.
    const int main = _vertical ? 1 : 0;
    const int cross = 1 - main;
    const Vec2 size = self->Size();
    const Vec2 inner{size.x - _padding.left - _padding.right, size.y - _padding.top - _padding.bottom};
    const bool control[2] = {_controlWidth, _controlHeight};
    const auto count = static_cast<float>(children.size());

    std::vector<Vec2>& sizes = _sizes;
    sizes.clear();
    // The total begins with the gaps between children: three children at spacing 10 start it at
    // 20.
    float total = _spacing * (count - 1);
    for (RectTransform* child : children) {
        Vec2 childSize = child->Size();
        if (control[main]) {
            // An inner length of 320 with spacing 10 and three children gives (320 - 20) / 3 = 100
            // each; gaps wider than the space give 0, not a negative length.
            childSize[main] = std::max(0.0f, (inner[main] - _spacing * (count - 1)) / count);
        }
        if (control[cross]) {
            childSize[cross] = inner[cross];
        }
        sizes.push_back(childSize);
        total += childSize[main];
    }

    // Fractions measured from the upper-left corner: x to the right, y down.
    const Vec2 align = AlignmentFraction(_alignment);
    const Vec2 fromCorner{align.x, 1.0f - align.y};
    // The leftover space is split by the alignment: inner 300, total 200 and fraction 0.5 start at
    // 50. Children that overflow make it negative, so centred ones stick out equally at both ends.
    float along = (inner[main] - total) * fromCorner[main];
    for (size_t i = 0; i < children.size(); ++i) {
        RectTransform& child = *children[i];
        const Vec2 childSize = sizes[i];
        Vec2 offset;  // of the child's upper-left corner from the inner upper-left corner
        offset[main] = along;
        offset[cross] = (inner[cross] - childSize[cross]) * fromCorner[cross];
        along += childSize[main] + _spacing;

        const Vec2 pivot = child.Pivot();
        // With both anchors on one point the parent's size drops out, so the size delta set next
        // is the child's size itself.
        child.SetAnchors({0, 1}, {0, 1});
        child.SetSizeDelta(childSize);
        child.SetAnchoredPosition({_padding.left + offset.x + childSize.x * pivot.x,
                                   -(_padding.top + offset.y + childSize.y * (1.0f - pivot.y))});
    }
    _layingOut = false;
    // Controlled lengths were derived from the group's own length, so fitting the group to them
    // would be circular.
    if (_fitChildren && !control[main]) {
        FitLength(total + (_vertical ? _padding.top + _padding.bottom : _padding.left + _padding.right));
    }
}

void LayoutGroup::FitLength(float length) {
    RectTransform* self = RectTransform::Of(GetNode());
    const Vec2 before = self->Size();
    self->SetSizeWithCurrentAnchors(
        _vertical ? RectTransform::Axis::Vertical : RectTransform::Axis::Horizontal, length);
    // Recorded again so that LateUpdate does not take the group's own resize for an outside
    // change.
    _laidOutSize = self->Size();
    // A group that places this one has laid out already this frame (parents
    // come first): it follows at once, so nested columns settle in one frame.
    if (_laidOutSize != before) {
        if (const RectTransform* parent = self->ParentRect()) {
            if (LayoutGroup* outer = parent->_layout.Get(); outer != nullptr && !outer->_layingOut) {
                outer->Layout();
            }
        }
    }
}

}  // namespace engine
