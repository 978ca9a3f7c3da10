/*
 * Derives where a rectangle lies from its anchors, pivot, size delta and parent. Placement climbs
 * the parents until a canvas supplies a placement or no parent rectangle is left, and PlaceIn then
 * applies one level at a time on the way back down. The setters work backwards, turning a wanted
 * position or size into a new anchored position or size delta. World and screen queries start from
 * the canvas-space placement and let the root canvas convert it.
 */
#include "ui/RectTransform.h"

#include <algorithm>
#include <typeinfo>

#include "core/Node.h"
#include "ui/Canvas.h"
#include "ui/LayoutGroup.h"

namespace engine {

Rect RectPlacement::CanvasRect() const {
    const Vec2 a = ToCanvas({rect.xMin(), rect.yMin()});
    const Vec2 b = ToCanvas({rect.xMax(), rect.yMax()});
    // A negative scale swaps the corners, so they are sorted again here.
    return Rect::MinMax(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
}

RectTransform& RequireRect(Node& node) {
    if (auto* rect = node.GetComponent<RectTransform>()) {
        return *rect;
    }
    return node.AddComponent<RectTransform>();
}

RectTransform* RectTransform::Of(const Node& node) {
    for (const auto& component : node.Components()) {
        const Component& held = *component;
        // Matches the exact type, so an instance of a derived class is passed over. A rectangle
        // being destroyed counts as absent.
        if (typeid(held) == typeid(RectTransform)) {
            return component->IsDestroying() ? nullptr : static_cast<RectTransform*>(component.get());
        }
    }
    return nullptr;
}

RectTransform* RectTransform::ParentRect() const {
    Node* parent = GetNode().Parent();
    return parent != nullptr ? Of(*parent) : nullptr;
}

void RectTransform::Changed() {
    if (const RectTransform* parent = ParentRect()) {
        if (LayoutGroup* layout = parent->_layout.Get()) {
            layout->MarkDirty();
        }
    }
}

Canvas* RectTransform::GetCanvas() const {
    return GetNode().GetComponentInParent<Canvas>();
}

RectPlacement RectTransform::PlaceIn(const RectPlacement& parent) const {
    const Vec2 parentSize = parent.rect.Size();
    const Vec2 parentMin{parent.rect.xMin(), parent.rect.yMin()};
    // Anchors 0.25 to 0.75 in a parent 200 wide, with a size delta of 20, give 200 * 0.5 + 20 =
    // 120.
    const Vec2 size = parentSize * (_anchorMax - _anchorMin) + _sizeDelta;
    // The pivot picks the reference point between the anchors: in that example a pivot of 0.5
    // gives the parent's middle.
    const Vec2 anchorPoint = parentMin + parentSize * (_anchorMin + (_anchorMax - _anchorMin) * _pivot);
    const Vec2 local = anchorPoint + _anchoredPosition;

    RectPlacement placement;
    placement.origin = Vec3(parent.ToCanvas(local), parent.origin.z + parent.scale.z * _localZ);
    placement.scale = parent.scale * _localScale;
    // The rectangle is stored relative to its pivot, which is its local origin: width 120 and
    // pivot 0.5 give x = -60.
    placement.rect = Rect{-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
    return placement;
}

RectPlacement RectTransform::Placement() const {
    RectPlacement placement;
    if (const Canvas* canvas = _canvas.Get(); canvas != nullptr && canvas->DrivenPlacement(placement)) {
        return placement;
    }
    const RectTransform* parent = ParentRect();
    // Without a parent rectangle: an empty rectangle at the parent's origin.
    return PlaceIn(parent != nullptr ? parent->Placement() : RectPlacement{});
}

Vec3 RectTransform::LocalPosition() const {
    const RectTransform* parent = ParentRect();
    RectPlacement parentPlacement = parent != nullptr ? parent->Placement() : RectPlacement{};
    // Dropping the parent's origin and scale leaves the offset in the parent's own units; its
    // rectangle stays, because the anchors are resolved against it.
    parentPlacement.origin = {0, 0, 0};
    parentPlacement.scale = {1, 1, 1};
    return PlaceIn(parentPlacement).origin;
}

void RectTransform::SetLocalPosition(Vec3 position) {
    const Vec3 now = LocalPosition();
    // Adding the difference between wanted and current position leaves the part that comes from
    // the anchors untouched.
    SetAnchoredPosition(_anchoredPosition + Vec2(position) - Vec2(now));
    SetLocalZ(position.z);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = axis == Axis::Horizontal ? 0 : 1;
    const RectTransform* parent = ParentRect();
    const Vec2 parentSize = parent != nullptr ? parent->Size() : Vec2{0, 0};
    Vec2 sizeDelta = _sizeDelta;
    // Solves the size formula of PlaceIn for the delta: size 120, parent 200 and an anchor span of
    // 0.5 give 120 - 100 = 20.
    sizeDelta[i] = size - parentSize[i] * (_anchorMax[i] - _anchorMin[i]);
    SetSizeDelta(sizeDelta);
}

void RectTransform::SetSize(Vec2 size) {
    SetSizeWithCurrentAnchors(Axis::Horizontal, size.x);
    SetSizeWithCurrentAnchors(Axis::Vertical, size.y);
}

namespace {
// The canvas whose space this rectangle's canvas space is, if any.
const Canvas* RootOf(const RectTransform& rect) {
    const Canvas* canvas = rect.GetCanvas();
    return canvas != nullptr ? &canvas->RootCanvas() : nullptr;
}
}  // namespace

Vec3 RectTransform::WorldPosition() const {
    const Vec3 canvasPoint = Placement().origin;
    const Canvas* root = RootOf(*this);
    if (root == nullptr) {
        return canvasPoint;
    }
    return Vec3(root->CanvasToWorld() * Vec4(canvasPoint, 1));
}

void RectTransform::SetWorldPosition(Vec3 position) {
    const Canvas* root = RootOf(*this);
    const Vec3 canvasPoint =
        root == nullptr ? position : Vec3(glm::inverse(root->CanvasToWorld()) * Vec4(position, 1));
    const RectPlacement now = Placement();
    const RectTransform* parent = ParentRect();
    const RectPlacement parentPlacement = parent != nullptr ? parent->Placement() : RectPlacement{};
    // Parent-space offset = canvas-space offset / parent scale (a zero scale moves nothing).
    Vec3 offset = canvasPoint - now.origin;
    for (int i = 0; i < 3; ++i) {
        // An offset of 30 canvas units under a parent scale of 2 becomes 15 parent units.
        offset[i] = parentPlacement.scale[i] != 0.0f ? offset[i] / parentPlacement.scale[i] : 0.0f;
    }
    SetAnchoredPosition(_anchoredPosition + Vec2(offset));
    SetLocalZ(_localZ + offset.z);
}

Rect RectTransform::ScreenRect() const {
    const RectPlacement placement = Placement();
    const Canvas* root = RootOf(*this);
    // Outside world space, canvas coordinates are returned as screen coordinates without
    // conversion.
    if (root == nullptr || root->GetRenderMode() != RenderMode::WorldSpace) {
        return placement.CanvasRect();
    }
    const Rect& r = placement.rect;
    float xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    bool first = true;
    // The conversion to the screen can turn or skew the rectangle, so two opposite corners would
    // not be enough to bound it.
    for (Vec2 corner : {Vec2{r.xMin(), r.yMin()}, Vec2{r.xMax(), r.yMin()}, Vec2{r.xMin(), r.yMax()},
                        Vec2{r.xMax(), r.yMax()}}) {
        const Vec2 screen = root->CanvasToScreen(Vec3(placement.ToCanvas(corner), placement.origin.z));
        xMin = first ? screen.x : std::min(xMin, screen.x);
        yMin = first ? screen.y : std::min(yMin, screen.y);
        xMax = first ? screen.x : std::max(xMax, screen.x);
        yMax = first ? screen.y : std::max(yMax, screen.y);
        first = false;
    }
    return Rect::MinMax(xMin, yMin, xMax, yMax);
}

bool RectTransform::ScreenToLocal(Vec2 screen, Vec2& local) const {
    Vec2 canvasPoint = screen;
    if (const Canvas* root = RootOf(*this); root != nullptr && !root->ScreenToCanvas(screen, canvasPoint)) {
        return false;
    }
    const RectPlacement placement = Placement();
    for (int i = 0; i < 2; ++i) {
        // An axis scaled to zero has no inverse. On this failure local may already hold a new x,
        // so callers should use it after true alone.
        if (placement.scale[i] == 0.0f) {
            return false;
        }
        local[i] = (canvasPoint[i] - placement.origin[i]) / placement.scale[i];
    }
    return true;
}

}  // namespace engine
