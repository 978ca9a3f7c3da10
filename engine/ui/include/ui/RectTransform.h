#pragma once
// RectTransform: the interface rectangle of a node.
//
// A rectangle is placed in its parent's rectangle by anchors (fractions of the
// parent, min and max), a pivot (a fraction of itself), an anchored position
// (pivot offset from the anchor point) and a size delta (size beyond the
// anchored span). Units are canvas units; y points up.
//
//   size          = parent size * (anchorMax - anchorMin) + sizeDelta
//   localPosition = parent lower-left + parent size * lerp(anchorMin, anchorMax, pivot)
//                   + anchoredPosition        (the pivot, in the parent's space)
//   GetRect()     = the rectangle in its own space: (-pivot * size, size)
//
// Canvas space is the space of the topmost rectangle's parent. On a screen
// canvas (overlay or camera) it is the screen in pixels, the root canvas's own
// rectangle being driven to cover the screen (size = screen / scale factor,
// scale = scale factor). World positions are canvas space, except under a
// camera or world canvas, whose canvas space is placed in the 3D world.
// A rectangle without a parent rectangle is placed against an empty rectangle
// at its parent's origin. Interface rectangles do not rotate.

#include "core/Component.h"
#include "core/Handle.h"
#include "math/Types.h"

namespace engine {

class Canvas;
class CanvasGroup;
class Graphic;
class LayoutGroup;
class Mask;
class Outline;

// Where a rectangle sits in canvas space: its local origin (the pivot), the
// canvas-space size of one local unit, and its own rectangle.
struct RectPlacement {
    Vec3 origin{0, 0, 0};
    Vec3 scale{1, 1, 1};
    Rect rect;  // in its own space
    // The rectangle in canvas space (x, y), ordered even under negative scale.
    Rect CanvasRect() const;
    Vec2 ToCanvas(Vec2 local) const { return Vec2(origin) + Vec2(scale) * local; }
    friend bool operator==(const RectPlacement&, const RectPlacement&) = default;
};

class RectTransform final : public Component {
  public:
    enum class Axis { Horizontal, Vertical };

    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMin(Vec2 anchor) { Set(_anchorMin, anchor); }
    void SetAnchorMax(Vec2 anchor) { Set(_anchorMax, anchor); }
    void SetAnchors(Vec2 min, Vec2 max) {
        Set(_anchorMin, min);
        Set(_anchorMax, max);
    }
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot) { Set(_pivot, pivot); }
    Vec2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vec2 position) { Set(_anchoredPosition, position); }
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 size) { Set(_sizeDelta, size); }
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vec3 scale) { Set(_localScale, scale); }
    // Depth of the pivot in front of (negative) or behind the parent.
    float LocalZ() const { return _localZ; }
    void SetLocalZ(float z) { Set(_localZ, z); }

    // --- Derived from the parent chain ---
    Rect GetRect() const { return Placement().rect; }
    Vec2 Size() const { return Placement().rect.Size(); }
    // The pivot in the parent's space.
    Vec3 LocalPosition() const;
    // Moves the pivot there by changing the anchored position.
    void SetLocalPosition(Vec3 position);
    // Keeps the anchors and changes the size delta so the size on that axis is size.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    void SetSize(Vec2 size);

    RectPlacement Placement() const;
    // The pivot in world space, and the world size of one local unit.
    Vec3 WorldPosition() const;
    void SetWorldPosition(Vec3 position);
    Vec3 WorldScale() const { return Placement().scale; }
    // The rectangle on the screen in pixels (a bounding box on world canvases).
    Rect ScreenRect() const;
    // The screen point in this rectangle's own space; false when the point
    // cannot be placed on the canvas (no camera, or a ray parallel to it).
    bool ScreenToLocal(Vec2 screen, Vec2& local) const;

    RectTransform* ParentRect() const;
    // The node's rectangle, or null; found by exact type, cheaper than a cast
    // for walks over the whole interface.
    static RectTransform* Of(const Node& node);
    // The nearest canvas on this node or above it, or null.
    Canvas* GetCanvas() const;
    // Components of this node that the hit test reads without a lookup; they
    // set themselves here when they wake.
    Graphic* NodeGraphic() const { return _graphic.Get(); }
    CanvasGroup* NodeGroup() const { return _group.Get(); }
    Canvas* NodeCanvas() const { return _canvas.Get(); }
    Outline* NodeOutline() const { return _outline.Get(); }
    Mask* NodeMask() const { return _mask.Get(); }

    // This rectangle's placement given its parent's.
    RectPlacement PlaceIn(const RectPlacement& parent) const;

  private:
    friend class Graphic;
    template <class T>
    void Set(T& field, T value) {
        if (field != value) {
            field = value;
            Changed();
        }
    }
    // Marks the layout group that places this rectangle, if any.
    void Changed();

    friend class CanvasGroup;
    friend class Canvas;
    friend class Outline;
    friend class LayoutGroup;
    friend class Mask;

    Vec2 _anchorMin{0.5f, 0.5f};
    Vec2 _anchorMax{0.5f, 0.5f};
    Vec2 _pivot{0.5f, 0.5f};
    Vec2 _anchoredPosition{0, 0};
    Vec2 _sizeDelta{100, 100};
    Vec3 _localScale{1, 1, 1};
    float _localZ = 0;
    Handle<Graphic> _graphic;
    Handle<CanvasGroup> _group;
    Handle<Canvas> _canvas;
    Handle<Outline> _outline;
    Handle<LayoutGroup> _layout;
    Handle<Mask> _mask;
};

// The rectangle of a node, added if it has none.
RectTransform& RequireRect(Node& node);

}  // namespace engine
