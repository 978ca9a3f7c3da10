#pragma once
// Layout groups: place the active children that have a RectTransform in a
// column (VerticalLayoutGroup, top to bottom) or a row (HorizontalLayoutGroup,
// left to right), inside the padding and with spacing between them.
//
// Along the layout axis, controlling the child size shares the free length
// equally; otherwise each child keeps its size and the whole block is aligned
// by the child alignment. Across it, controlling the size stretches each
// child to the inner width (or height); otherwise each child keeps its size
// and is aligned. Children are anchored to the group's upper-left corner.
//
// The layout is redone when the group is enabled, on Layout(), and after the
// updates (LateUpdate) of a frame in which it was marked dirty: a setting of
// the group changed, a child's rectangle was set (its size, pivot, anchors or
// position, which the group owns), the group's own size changed, or a child
// came, went, moved among its siblings, or was activated or deactivated.
//
// A group that fits its children sets its own length along the layout axis
// to what they take (with the padding and spacing) each time it lays out,
// keeping its anchors; a scroll view's content column does so. A group that
// places it lays out again at once, so nested columns settle in one frame.

#include <cstdint>
#include <vector>

#include "core/Component.h"
#include "math/Types.h"
#include "ui/Alignment.h"

namespace engine {

class RectTransform;

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component {
  public:
    const Padding& GetPadding() const { return _padding; }
    void SetPadding(const Padding& padding) {
        _padding = padding;
        MarkDirty();
    }
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) {
        _spacing = spacing;
        MarkDirty();
    }
    Alignment ChildAlignment() const { return _alignment; }
    void SetChildAlignment(Alignment alignment) {
        _alignment = alignment;
        MarkDirty();
    }
    bool ControlChildWidth() const { return _controlWidth; }
    bool ControlChildHeight() const { return _controlHeight; }
    void SetControlChildSize(bool width, bool height) {
        _controlWidth = width;
        _controlHeight = height;
        MarkDirty();
    }

    bool FitsChildren() const { return _fitChildren; }
    void SetFitsChildren(bool fit) {
        _fitChildren = fit;
        MarkDirty();
    }

    void Layout();
    // Lays out again after this frame's updates. The group's own placing of
    // its children marks nothing.
    void MarkDirty() {
        if (!_layingOut) {
            _dirty = true;
        }
    }
    // How many times it has laid out, for profiling.
    uint64_t Passes() const { return _passes; }

  protected:
    explicit LayoutGroup(bool vertical) : _vertical(vertical) {}
    void Awake() override;
    void OnEnable() override { Layout(); }
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    // Sets the group's own length along the layout axis.
    void FitLength(float length);
    // Changes with the children's identities, order and activity.
    uint64_t ChildrenSignature() const;

    bool _vertical;
    bool _dirty = true;
    bool _layingOut = false;
    uint64_t _passes = 0;
    Vec2 _laidOutSize{0, 0};
    uint64_t _laidOutChildren = 0;
    std::vector<RectTransform*> _children;  // kept for their capacity
    std::vector<Vec2> _sizes;
    Padding _padding;
    float _spacing = 0;
    Alignment _alignment = Alignment::UpperLeft;
    bool _controlWidth = false;
    bool _controlHeight = false;
    bool _fitChildren = false;
};

class VerticalLayoutGroup final : public LayoutGroup {
  public:
    VerticalLayoutGroup() : LayoutGroup(true) {}
};

class HorizontalLayoutGroup final : public LayoutGroup {
  public:
    HorizontalLayoutGroup() : LayoutGroup(false) {}
};

}  // namespace engine
