/*
 * Projects a world point to a place for an interface element each time Validate runs. The point
 * comes from the followed node or the stored position, the canvas's render mode picks the
 * projection, and the offset and borders finish the result. Canvas, parent and own rectangle are
 * looked up on first need and kept in handles that the later steps share. The border step measures
 * the element where it stands, so the position has to be written before it runs.
 */
#include "camera/WorldSpaceToCanvasSpace.h"

#include <algorithm>

#include "scene3d/Screen.h"
#include "scene3d/Transform.h"

namespace Core::Camera {

void WorldSpaceToCanvasSpace::setWorldPosition(engine::Vec3 position) {
    _worldPosition = position;
    Validate();
}

void WorldSpaceToCanvasSpace::setFollowWorldObject(engine::Node* node) {
    _followWorldObject = node;
    Validate();
}

engine::Vec3 WorldSpaceToCanvasSpace::_followPosition() const {
    if (const engine::Node* followed = _followWorldObject.Get()) {
        // A followed node without a transform counts as standing at the origin; the stored
        // position is used only when no node is followed.
        const engine::Transform* t = engine::Transform::Of(*followed);
        return t != nullptr ? t->Position() : engine::Vec3(0);
    }
    return _worldPosition;
}

engine::Canvas* WorldSpaceToCanvasSpace::canvas() const {
    // A lookup that finds nothing leaves the handle empty, so it is tried again on the next call.
    if (!_canvasCached) {
        _canvasCached = rectTransform().GetCanvas();
    }
    return _canvasCached.Get();
}

engine::Camera* WorldSpaceToCanvasSpace::camera() const {
    if (engine::Camera* set = _camera.Get()) {
        return set;
    }
    // The main camera is asked for on each call and not cached, so a change of main camera takes
    // effect at the next placement.
    return engine::Camera::Main(GetEngine());
}

engine::RectTransform* WorldSpaceToCanvasSpace::parentRT() const {
    if (!_parentRTCached) {
        _parentRTCached = rectTransform().ParentRect();
    }
    return _parentRTCached.Get();
}

engine::RectTransform& WorldSpaceToCanvasSpace::rectTransform() const {
    if (!_rectTransformCached) {
        _rectTransformCached = &engine::RequireRect(GetNode());
    }
    return *_rectTransformCached;
}

engine::Rect WorldSpaceToCanvasSpace::RectTransformToScreenSpace(const engine::RectTransform& t) {
    // For a size of 100 by 40, a world scale of 2, a centred pivot and a position of (300, 200),
    // the scaled size is 200 by 80 and the corner (200, 160).
    const engine::Vec2 size = t.GetRect().Size() * engine::Vec2(t.WorldScale());
    const engine::Vec2 corner = engine::Vec2(t.WorldPosition()) - size * t.Pivot();
    return {corner.x, corner.y, size.x, size.y};
}

void WorldSpaceToCanvasSpace::Validate() {
    const engine::Canvas* above = canvas();
    const engine::Camera* view = camera();
    if (above == nullptr || view == nullptr) {
        return;
    }
    const engine::Vec3 followed = _followPosition();
    engine::Vec3 position{0, 0, 0};
    switch (above->GetRenderMode()) {
        case engine::RenderMode::ScreenSpaceOverlay:
            position = view->WorldToScreenPoint(followed);
            break;
        case engine::RenderMode::ScreenSpaceCamera:
            position =
                OnParentPlane(*view, view->ViewportToScreenPoint(view->WorldToViewportPoint(followed)));
            break;
        case engine::RenderMode::WorldSpace:
            break;
    }
    position = {position.x + offset.x, position.y + offset.y, 0};
    rectTransform().SetWorldPosition(position);
    if (borders != Borders::None) {
        // ApplyBorders reads the rectangle from the element itself, so without the write above it
        // would test last frame's place.
        rectTransform().SetWorldPosition(ApplyBorders(position));
    }
}

engine::Vec3 WorldSpaceToCanvasSpace::OnParentPlane(const engine::Camera& view, engine::Vec3 screen) const {
    const engine::RectTransform* parent = parentRT();
    // An element with no parent rectangle supplies the plane itself.
    const engine::RectTransform& planeRect = parent != nullptr ? *parent : rectTransform();
    const engine::Canvas* root = planeRect.GetCanvas();
    if (root == nullptr) {
        return {0, 0, 0};
    }
    const engine::Mat4 toWorld = root->CanvasToWorld();
    // The first two columns are the canvas's x and y axes in world space, so their cross product
    // is perpendicular to it. A canvas scaled to zero has no such direction, and normalizing it
    // would divide by zero.
    const engine::Vec3 normal = glm::cross(engine::Vec3(toWorld[0]), engine::Vec3(toWorld[1]));
    if (glm::length(normal) == 0.0f) {
        return {0, 0, 0};
    }
    const auto hit = view.ScreenPointToPlane(
        engine::Vec2(screen),
        engine::Plane::FromNormalAndPoint(glm::normalize(normal), planeRect.WorldPosition()));
    return hit.value_or(engine::Vec3(0));
}

engine::Vec3 WorldSpaceToCanvasSpace::ApplyBorders(engine::Vec3 position) const {
    const auto& screen = GetEngine().Extension<engine::Screen>();
    const auto w = static_cast<float>(screen.Width());
    const auto h = static_cast<float>(screen.Height());
    const float m = bordersOffset;
    const engine::RectTransform& self = rectTransform();
    const engine::Rect r = RectTransformToScreenSpace(self);
    const engine::Vec2 p = self.Pivot();
    if (HasFlag(borders, Borders::Bottom)) {
        if (applyBorderToSize) {
            if (r.yMin() < m) {
                // With m = 10, a height of 80 and a pivot of 0.5, y becomes 50, which puts the
                // lower edge exactly on 10.
                position.y = m + r.height * p.y;
            }
        } else {
            // Only the pivot point is held here, so part of the element may still reach over the
            // edge.
            position.y = std::max(position.y, m);
        }
    }
    if (HasFlag(borders, Borders::Top)) {
        if (applyBorderToSize) {
            if (r.yMax() > h - m) {
                position.y = h - m - r.height * (1 - p.y);
            }
        } else {
            position.y = std::min(position.y, h - m);
        }
    }
    if (HasFlag(borders, Borders::Left)) {
        if (applyBorderToSize) {
            if (r.xMin() < m) {
                position.x = m + r.width * p.x;
            }
        } else {
            position.x = std::max(position.x, m);
        }
    }
    if (HasFlag(borders, Borders::Right)) {
        if (applyBorderToSize) {
            if (r.xMax() > w - m) {
                position.x = w - m - r.width * (1 - p.x);
            }
        } else {
            position.x = std::min(position.x, w - m);
        }
    }
    return position;
}

}  // namespace Core::Camera
