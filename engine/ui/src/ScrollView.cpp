#include "ui/ScrollView.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/Engine.h"
#include "core/Node.h"
#include "ui/EventSystem.h"

namespace engine {

namespace {
// Below this speed (canvas units per second) coasting stops.
constexpr float RestingSpeed = 1;
}  // namespace

Vec2 ScrollView::PixelsPerUnit() const {
    const Vec3 scale = RequireRect(const_cast<Node&>(GetNode())).WorldScale();
    return {std::max(std::fabs(scale.x), 1e-6f), std::max(std::fabs(scale.y), 1e-6f)};
}

Vec2 ScrollView::MaxOffset() const {
    const RectTransform* content = _content.Get();
    if (content == nullptr) {
        return {0, 0};
    }
    const Vec2 viewport = RequireRect(const_cast<Node&>(GetNode())).Size();
    const Vec2 size = content->Size();
    return {_horizontal ? std::max(0.0f, size.x - viewport.x) : 0.0f,
            _vertical ? std::max(0.0f, size.y - viewport.y) : 0.0f};
}

Vec2 ScrollView::Clamped(Vec2 offset) const {
    const Vec2 most = MaxOffset();
    return {_horizontal ? std::clamp(offset.x, 0.0f, most.x) : offset.x,
            _vertical ? std::clamp(offset.y, 0.0f, most.y) : offset.y};
}

Vec2 ScrollView::Offset() const {
    const RectTransform* content = _content.Get();
    if (content == nullptr) {
        return {0, 0};
    }
    const Vec2 at = content->AnchoredPosition();
    return {-at.x, at.y};
}

void ScrollView::SetOffset(Vec2 offset) {
    RectTransform* content = _content.Get();
    if (content == nullptr) {
        return;
    }
    const Vec2 clamped = Clamped(offset);
    const Vec2 at = content->AnchoredPosition();
    content->SetAnchoredPosition({_horizontal ? -clamped.x : at.x, _vertical ? clamped.y : at.y});
}

void ScrollView::ScrollIntoView(const RectTransform& target) {
    if (_content.Get() == nullptr) {
        return;
    }
    _velocity = {0, 0};
    const Rect view = RequireRect(GetNode()).Placement().CanvasRect();
    const Rect shown = target.Placement().CanvasRect();
    Vec2 offset = Offset();
    // Content moving up by d moves the target up by d (in canvas units scaled).
    const Vec2 scale = PixelsPerUnit();
    if (_vertical) {
        if (shown.height > view.height || shown.yMax() > view.yMax()) {
            offset.y -= (shown.yMax() - view.yMax()) / scale.y;
        } else if (shown.yMin() < view.yMin()) {
            offset.y += (view.yMin() - shown.yMin()) / scale.y;
        }
    }
    if (_horizontal) {
        if (shown.width > view.width || shown.xMin() < view.xMin()) {
            offset.x -= (view.xMin() - shown.xMin()) / scale.x;
        } else if (shown.xMax() > view.xMax()) {
            offset.x += (shown.xMax() - view.xMax()) / scale.x;
        }
    }
    SetOffset(offset);
}

void ScrollView::OnPointerDown(const PointerEvent&) {
    _velocity = {0, 0};  // a touch stops a coasting list
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const Vec2 units = event.delta / PixelsPerUnit();
    const Vec2 before = Offset();
    SetOffset(before + Vec2{-units.x, units.y});
    const float dt = GetEngine().GetTime().unscaledDeltaTime;
    if (dt > 0) {
        _dragSpeed = Vec2{-units.x, units.y} / dt;
    }
    _dragging = true;
    _movedThisFrame = true;
    _dragPointer = event.pointerId;
}

void ScrollView::OnScroll(const PointerEvent& event) {
    _velocity = {0, 0};
    // The wheel turned towards the user (negative y) shows what lies below.
    SetOffset(Offset() + Vec2{event.scrollDelta.x, -event.scrollDelta.y} * _wheelStep);
}

void ScrollView::Update() {
    if (_dragging) {
        if (GetEngine().Extension<EventSystem>().FindPointer(_dragPointer) != nullptr) {
            if (!std::exchange(_movedThisFrame, false)) {
                _dragSpeed = {0, 0};  // held still: letting go now does not fling
            }
            return;
        }
        _dragging = false;  // let go: coast at the speed of the last move
        _velocity = _dragSpeed;
        _dragSpeed = {0, 0};
    }
    if (_velocity == Vec2{0, 0}) {
        return;
    }
    const float dt = GetEngine().GetTime().unscaledDeltaTime;
    const Vec2 before = Offset();
    SetOffset(before + _velocity * dt);
    _velocity *= std::pow(_deceleration, dt);
    const Vec2 after = Offset();
    // Stops at the ends and once slow.
    if (glm::length(_velocity) < RestingSpeed || after == before) {
        _velocity = {0, 0};
    }
}

void ScrollView::LateUpdate() {
    // The content may have grown or shrunk since the offset was set.
    const Vec2 offset = Offset();
    if (Clamped(offset) != offset) {
        SetOffset(offset);
    }
}

}  // namespace engine
