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
// The layout is redone when the group is enabled, every frame after the
// updates (LateUpdate), and on Layout().

#include "core/Component.h"
#include "ui/Alignment.h"

namespace engine {

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component {
  public:
    const Padding& GetPadding() const { return _padding; }
    void SetPadding(const Padding& padding) { _padding = padding; }
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { _spacing = spacing; }
    Alignment ChildAlignment() const { return _alignment; }
    void SetChildAlignment(Alignment alignment) { _alignment = alignment; }
    bool ControlChildWidth() const { return _controlWidth; }
    bool ControlChildHeight() const { return _controlHeight; }
    void SetControlChildSize(bool width, bool height) {
        _controlWidth = width;
        _controlHeight = height;
    }

    void Layout();

  protected:
    explicit LayoutGroup(bool vertical) : _vertical(vertical) {}
    void OnEnable() override { Layout(); }
    void LateUpdate() override { Layout(); }

  private:
    bool _vertical;
    Padding _padding;
    float _spacing = 0;
    Alignment _alignment = Alignment::UpperLeft;
    bool _controlWidth = false;
    bool _controlHeight = false;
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
