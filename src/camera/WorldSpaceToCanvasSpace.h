#pragma once
// WorldSpaceToCanvasSpace: keeps an interface element over a point of the 3D
// world (a followed object, else a fixed position), offset in screen units
// and, when asked, kept inside chosen screen edges. It places the element
// each frame after the frame's moves (late update) and at once when the
// followed position or object is set.
//
// Placement by the canvas's render mode: on an overlay the camera's screen
// point; on a camera canvas the screen point carried onto the plane of the
// element's parent as the camera sees it; otherwise the origin. Then the
// offset is added, z set to 0, and the borders applied. Without a canvas
// above the element or a camera the element stays where it is.
//
// Borders (w, h the screen's size, m = bordersOffset, R the element's screen
// rectangle where it was just placed, p its pivot), in the order bottom,
// top, left, right, so of two opposite edges the later wins:
//   applyBorderToSize: R's edge past m from the screen edge puts the element
//                      just inside (bottom: y = m + R.height * p.y, ...)
//   otherwise:         the anchor point itself is kept within m .. h - m
//                      (or m .. w - m)

#include <cstdint>

#include "core/Component.h"
#include "core/Handle.h"
#include "core/Node.h"
#include "math/Types.h"
#include "scene3d/Camera.h"
#include "ui/Canvas.h"
#include "ui/RectTransform.h"

namespace Core::Camera {

enum class Borders : int32_t { None = 0, Left = 1, Right = 2, Top = 4, Bottom = 8 };

constexpr Borders operator|(Borders a, Borders b) {
    return static_cast<Borders>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr bool HasFlag(Borders set, Borders flag) {
    return (static_cast<int32_t>(set) & static_cast<int32_t>(flag)) != 0;
}

class WorldSpaceToCanvasSpace : public engine::Component {
  public:
    // --- Authored ---
    engine::Vec2 offset{0, 0};
    Borders borders = Borders::None;
    float bordersOffset = 0;
    bool applyBorderToSize = false;
    engine::Vec3 _worldPosition{0, 0, 0};
    engine::Handle<engine::Node> _followWorldObject;
    engine::Handle<engine::Camera> _camera;

    engine::Vec3 worldPosition() const { return _worldPosition; }
    void setWorldPosition(engine::Vec3 position);
    engine::Node* followWorldObject() const { return _followWorldObject.Get(); }
    void setFollowWorldObject(engine::Node* node);
    // The followed object's world position when there is one, else worldPosition.
    engine::Vec3 _followPosition() const;

    // The canvas above the element, found on first use.
    engine::Canvas* canvas() const;
    // The camera set, else the main camera.
    engine::Camera* camera() const;
    void setCamera(engine::Camera* value) { _camera = value; }
    engine::RectTransform* parentRT() const;
    engine::RectTransform& rectTransform() const;

    // Places the element now.
    void Validate();

    // t's rectangle on the screen: its size times its world scale, from its
    // world position less size times pivot.
    static engine::Rect RectTransformToScreenSpace(const engine::RectTransform& t);

  protected:
    void LateUpdate() override { Validate(); }

  private:
    engine::Vec3 ApplyBorders(engine::Vec3 position) const;
    // The world point on the parent rectangle's plane under a screen point,
    // as the camera sees it; the origin when the ray misses the plane.
    engine::Vec3 OnParentPlane(const engine::Camera& view, engine::Vec3 screen) const;

    mutable engine::Handle<engine::Canvas> _canvasCached;
    mutable engine::Handle<engine::RectTransform> _parentRTCached;
    mutable engine::Handle<engine::RectTransform> _rectTransformCached;
};

}  // namespace Core::Camera
