/*
 * Converts points between the world, the viewport (0..1 across the camera's view) and screen
 * pixels, and lists an engine's enabled cameras. World and screen meet in the viewport, which is
 * worked out from view space, the camera's own axes with z as depth along forward. That depth
 * passes through the conversions unchanged as the third coordinate, so a point can be taken back
 * to where it came from. Cameras enter the list when enabled and leave it when disabled.
 */
#include "scene3d/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "core/Node.h"
#include "math/Rotation.h"
#include "scene3d/Screen.h"
#include "scene3d/Transform.h"

namespace engine {

namespace {
constexpr float TinyDepth = 1e-6f;
}

// At 0 degrees the half extent would be 0, and WorldToViewportPoint divides by it; at 180 the
// tangent has no usable value.
void Camera::SetFieldOfView(float degrees) {
    _fieldOfView = std::clamp(degrees, 0.01f, 179.0f);
}

Rect Camera::PixelRect() const {
    float width = static_cast<float>(Screen::DefaultWidth);
    float height = static_cast<float>(Screen::DefaultHeight);
    // The engine's Screen is asked only when the node is in a scene; otherwise the default size
    // stands in. A viewport rect with x 0.5 and width 0.5 on 1080 pixels starts at 540 and is 540
    // wide.
    if (GetNode().GetScene() != nullptr) {
        const Screen& screen = GetEngine().Extension<Screen>();
        width = static_cast<float>(screen.Width());
        height = static_cast<float>(screen.Height());
    }
    return {_viewportRect.x * width, _viewportRect.y * height, _viewportRect.width * width,
            _viewportRect.height * height};
}

float Camera::Aspect() const {
    if (_aspect) {
        return *_aspect;
    }
    const Rect pixels = PixelRect();
    return pixels.height > 0 ? pixels.width / pixels.height : 1.0f;
}

Vec3 Camera::Position() const {
    const Transform* t = Transform::Of(GetNode());
    return t != nullptr ? t->Position() : Vec3(0);
}

Quat Camera::Rotation() const {
    const Transform* t = Transform::Of(GetNode());
    return t != nullptr ? t->Rotation() : QuatIdentity;
}

Vec3 Camera::Forward() const {
    return Rotation() * Axis::Forward;
}

Mat4 Camera::WorldToCameraMatrix() const {
    // The node's scale is left out, so a scaled node does not stretch the view.
    const Mat4 pose = glm::translate(Mat4(1), Position()) * glm::mat4_cast(Rotation());
    return glm::inverse(pose);
}

Mat4 Camera::ProjectionMatrix() const {
    if (_orthographic) {
        const Vec2 half = HalfExtent();
        return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, _near, _far);
    }
    return glm::perspectiveLH_NO(glm::radians(_fieldOfView), Aspect(), _near, _far);
}

// For perspective this is the half size at depth 1, to be multiplied by the depth; for
// orthographic it holds at every depth. 60 degrees with aspect 0.5625 gives about 0.325 by 0.577.
Vec2 Camera::HalfExtent() const {
    const float halfHeight = _orthographic ? _orthographicSize : std::tan(glm::radians(_fieldOfView) * 0.5f);
    return {halfHeight * Aspect(), halfHeight};
}

Vec3 Camera::ViewToWorld(const Vec3& view) const {
    return Position() + Rotation() * view;
}

// With 90 degrees and aspect 1, view point (1, 0, 2) lands at x = 0.5 + 0.5 * 1 * 0.5 = 0.75.
// Behind a perspective camera z is negative and x and y come out mirrored, so check z before using
// them.
Vec3 Camera::WorldToViewportPoint(const Vec3& world) const {
    const Vec3 view = glm::inverse(Rotation()) * (world - Position());
    const Vec2 half = HalfExtent();
    float scale = 1.0f;
    if (!_orthographic) {
        // A point in the camera's own plane has no projection; keep it finite.
        const float depth = std::fabs(view.z) < TinyDepth ? std::copysign(TinyDepth, view.z) : view.z;
        scale = 1.0f / depth;
    }
    return {0.5f + 0.5f * view.x * scale / half.x, 0.5f + 0.5f * view.y * scale / half.y, view.z};
}

Vec3 Camera::ViewportToScreenPoint(const Vec3& viewport) const {
    const Rect pixels = PixelRect();
    return {pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height, viewport.z};
}

Vec3 Camera::ScreenToViewportPoint(const Vec3& screen) const {
    const Rect pixels = PixelRect();
    const float w = pixels.width > 0 ? pixels.width : 1.0f;
    const float h = pixels.height > 0 ? pixels.height : 1.0f;
    return {(screen.x - pixels.x) / w, (screen.y - pixels.y) / h, screen.z};
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

// Undoes WorldToViewportPoint: x 0.75 at depth 2 gives (1.5 - 1) * 2 = 1 again. In perspective,
// depth 0 puts every point at the camera's position.
Vec3 Camera::ViewportToWorldPoint(const Vec3& viewport) const {
    const Vec2 half = HalfExtent();
    const float depth = viewport.z;
    const float spread = _orthographic ? 1.0f : depth;
    const Vec3 view{(viewport.x * 2.0f - 1.0f) * half.x * spread,
                    (viewport.y * 2.0f - 1.0f) * half.y * spread, depth};
    return ViewToWorld(view);
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const Vec2& viewport) const {
    // Rays start on the near plane, so distances along them count from there, not from the camera.
    const Vec3 origin = ViewportToWorldPoint({viewport, _near});
    if (_orthographic) {
        return Ray::Make(origin, Forward());
    }
    // Perspective rays spread out, so a second point one unit deeper gives the direction.
    const Vec3 further = ViewportToWorldPoint({viewport, _near + 1.0f});
    return Ray::Make(origin, further - origin);
}

Ray Camera::ScreenPointToRay(const Vec2& screen) const {
    const Vec3 viewport = ScreenToViewportPoint({screen, 0});
    return ViewportPointToRay({viewport.x, viewport.y});
}

std::optional<Vec3> Camera::ScreenPointToPlane(const Vec2& screen, const Plane& plane) const {
    const Ray ray = ScreenPointToRay(screen);
    if (auto distance = plane.Raycast(ray)) {
        return ray.GetPoint(*distance);
    }
    return std::nullopt;
}

void Camera::OnEnable() {
    GetEngine().Extension<Cameras>().Add(*this);
}

void Camera::OnDisable() {
    GetEngine().Extension<Cameras>().Remove(*this);
}

Camera* Camera::Main(Engine& engine) {
    return engine.Extension<Cameras>().Main();
}

std::vector<Camera*> Camera::AllCameras(Engine& engine) {
    return engine.Extension<Cameras>().All();
}

void Cameras::Add(Camera& camera) {
    // Keeps a camera listed once; enabling it again moves it to the end, which matters to Main.
    Remove(camera);
    _cameras.emplace_back(&camera);
}

void Cameras::Remove(Camera& camera) {
    std::erase_if(_cameras,
                  [&camera](const Handle<Camera>& h) { return !h.IsValid() || h.Get() == &camera; });
}

// Among several enabled main cameras, the one enabled earliest wins.
Camera* Cameras::Main() const {
    for (const auto& handle : _cameras) {
        Camera* camera = handle.Get();
        if (camera != nullptr && camera->IsMain() && camera->IsActiveAndEnabled()) {
            return camera;
        }
    }
    return nullptr;
}

std::vector<Camera*> Cameras::All() const {
    std::vector<Camera*> all;
    ForEach([&all](Camera& camera) { all.push_back(&camera); });
    return all;
}

}  // namespace engine
