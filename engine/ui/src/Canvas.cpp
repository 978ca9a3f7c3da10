/*
 * Resolves how a canvas relates to the canvases above it, to the screen and to the world. Render
 * mode, camera and scaling are read from the root canvas, so nested canvases share them. Screen
 * canvases use pixels as their canvas space, while world-space ones go through a camera and the
 * matrix from CanvasToWorld. Waking links the canvas to its rectangle, and enabling and disabling
 * put it in and out of the registry that orders the layers.
 */
#include "ui/Canvas.h"

#include <algorithm>

#include "core/Engine.h"
#include "core/Node.h"
#include "scene3d/Screen.h"
#include "scene3d/Transform.h"
#include "ui/CanvasRegistry.h"
#include "ui/CanvasScaler.h"
#include "ui/EventSystem.h"

namespace engine {

namespace {
// The search starts at the parent node, so a canvas does not find itself.
const Canvas* CanvasAbove(const Canvas& canvas) {
    const Node* parent = canvas.GetNode().Parent();
    return parent != nullptr ? parent->GetComponentInParent<Canvas>() : nullptr;
}
}  // namespace

bool Canvas::IsRootCanvas() const {
    return CanvasAbove(*this) == nullptr;
}

const Canvas& Canvas::RootCanvas() const {
    const Canvas* root = this;
    while (const Canvas* above = CanvasAbove(*root)) {
        root = above;
    }
    return *root;
}

int Canvas::SortOrder() const {
    if (_overrideSorting) {
        return _sortOrder;
    }
    return RootCanvas()._sortOrder;
}

// Only an enabled scaler on the root's own node counts; one placed on a nested canvas has no
// effect here.
float Canvas::ScaleFactor() const {
    const Canvas& root = RootCanvas();
    if (root._renderMode == RenderMode::WorldSpace) {
        return 1;
    }
    const auto* scaler = root.GetNode().GetComponent<CanvasScaler>();
    if (scaler == nullptr || !scaler->Enabled()) {
        return 1;
    }
    const Screen& screen = root.GetEngine().Extension<Screen>();
    return scaler->ScaleFactorFor({static_cast<float>(screen.Width()), static_cast<float>(screen.Height())});
}

RectTransform& Canvas::GetRectTransform() const {
    if (!_rect) {
        _rect = &RequireRect(GetNode());
    }
    return *_rect;
}

// The screen dictates the rectangle only for a root canvas that is not in world space; otherwise
// placement is left unwritten. On a 1920 by 1080 screen at scale 2 the size is 960 by 540, the
// origin (960, 540, 0) and the rectangle starts at (-480, -270), so scaling it back up covers the
// screen exactly.
bool Canvas::DrivenPlacement(RectPlacement& placement) const {
    if (_renderMode == RenderMode::WorldSpace || !IsRootCanvas()) {
        return false;
    }
    const Screen& screen = GetEngine().Extension<Screen>();
    const Vec2 pixels{static_cast<float>(screen.Width()), static_cast<float>(screen.Height())};
    const float scale = ScaleFactor();
    const Vec2 size = pixels / scale;
    placement.origin = Vec3(pixels * 0.5f, 0);
    placement.scale = Vec3(scale);
    placement.rect = Rect{-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
    return true;
}

Camera* Canvas::EventCamera() const {
    const Canvas& root = RootCanvas();
    if (root._renderMode != RenderMode::WorldSpace) {
        return nullptr;
    }
    Camera* camera = root._camera.Get();
    return camera != nullptr ? camera : Camera::Main(GetEngine());
}

// A world-space root takes the matrix of the nearest Transform above it, or identity when there is
// none. Overlay canvases, and camera canvases without a camera, also get identity.
Mat4 Canvas::CanvasToWorld() const {
    const Canvas& root = RootCanvas();
    if (root._renderMode == RenderMode::WorldSpace) {
        for (const Node* n = root.GetNode().Parent(); n != nullptr; n = n->Parent()) {
            if (const Transform* transform = Transform::Of(*n)) {
                return transform->LocalToWorld();
            }
        }
        return Mat4(1.0f);
    }
    const Camera* camera = root._camera.Get();
    if (root._renderMode == RenderMode::ScreenSpaceOverlay || camera == nullptr) {
        return Mat4(1.0f);
    }
    // A screen pixel maps to the point of the plane in front of the camera
    // that it shows; canvas depth runs along the camera's forward at the
    // plane's scale.
    // Measured across the whole screen from its centre, which keeps the
    // per-pixel steps precise.
    const Screen& screen = GetEngine().Extension<Screen>();
    // At least one pixel, because both sizes are divisors below.
    const float w = std::max(1.0f, static_cast<float>(screen.Width()));
    const float h = std::max(1.0f, static_cast<float>(screen.Height()));
    const float d = root._planeDistance;
    const Vec3 centre = camera->ScreenToWorldPoint({w * 0.5f, h * 0.5f, d});
    const Vec3 x =
        (camera->ScreenToWorldPoint({w, h * 0.5f, d}) - camera->ScreenToWorldPoint({0, h * 0.5f, d})) / w;
    const Vec3 y =
        (camera->ScreenToWorldPoint({w * 0.5f, h, d}) - camera->ScreenToWorldPoint({w * 0.5f, 0, d})) / h;
    const Vec3 z = camera->Forward() * glm::length(x);
    // Steps back from the centre to pixel (0, 0). With a width of 1920 and a step of 0.01 units,
    // that is 9.6 units along x.
    const Vec3 origin = centre - x * (w * 0.5f) - y * (h * 0.5f);
    return Mat4(Vec4(x, 0), Vec4(y, 0), Vec4(z, 0), Vec4(origin, 1));
}

// On false, canvasPoint is left as it was, so callers must check the result before using it.
bool Canvas::ScreenToCanvas(Vec2 screen, Vec2& canvasPoint) const {
    if (GetRenderMode() != RenderMode::WorldSpace) {
        canvasPoint = screen;  // a screen canvas's space is the screen
        return true;
    }
    const Camera* camera = EventCamera();
    if (camera == nullptr) {
        return false;
    }
    const Mat4 toWorld = CanvasToWorld();
    // The cross product of the canvas's x and y axes is the plane's normal. It has zero length
    // when either axis is scaled to nothing, and normalizing it would then divide by zero.
    const Vec3 normal = glm::cross(Vec3(toWorld[0]), Vec3(toWorld[1]));
    if (glm::length(normal) == 0.0f) {
        return false;  // a canvas scaled flat
    }
    // The plane to hit lies at the root rectangle's own depth, not at depth 0 of the space it sits
    // in.
    const float depth = RootCanvas().GetRectTransform().Placement().origin.z;
    const Vec3 onPlane = Vec3(toWorld * Vec4(0, 0, depth, 1));
    const auto hit =
        camera->ScreenPointToPlane(screen, Plane::FromNormalAndPoint(glm::normalize(normal), onPlane));
    if (!hit) {
        return false;
    }
    canvasPoint = Vec2(glm::inverse(toWorld) * Vec4(*hit, 1));
    return true;
}

// Without an event camera, as on every screen canvas, x and y are already the answer and depth is
// dropped.
Vec2 Canvas::CanvasToScreen(Vec3 canvasPoint) const {
    const Camera* camera = EventCamera();
    if (camera == nullptr) {
        return Vec2(canvasPoint);
    }
    return Vec2(camera->WorldToScreenPoint(Vec3(CanvasToWorld() * Vec4(canvasPoint, 1))));
}

void Canvas::Awake() {
    _rect = &RequireRect(GetNode());
    _rect->_canvas = this;
}

void Canvas::OnEnable() {
    GetEngine().Extension<EventSystem>();  // the pointer reaches canvases from the first one on
    GetEngine().Extension<CanvasRegistry>().Add(*this);
}

void Canvas::OnDisable() {
    if (auto* registry = GetEngine().FindExtension<CanvasRegistry>()) {
        registry->Remove(*this);
    }
}

void Canvas::OnDestroy() {
    // The rectangle's link is cleared only if it still points here, so a link to another canvas
    // survives.
    if (RectTransform* rect = _rect.Get(); rect != nullptr && rect->_canvas == this) {
        rect->_canvas.Reset();
    }
}

}  // namespace engine
