#pragma once
// Camera: a view into the world from its node's Transform (a node without one
// looks from the origin along +Z). Orthographic cameras show a box of
// half-height OrthographicSize; perspective ones a vertical FieldOfView in
// degrees. The aspect follows the Screen (width over height of the camera's
// share of it) unless set. Drawing is the backend's; this is the geometry.
//
// Spaces: viewport points are 0..1 from the lower left of the camera's
// rectangle, screen points are pixels from the lower left of the screen, and
// the z of both is the distance in front of the camera along its forward.

#include <optional>
#include <vector>

#include "core/Component.h"
#include "core/Engine.h"
#include "math/Ray.h"
#include "math/Types.h"

namespace engine {

class Transform;

class Camera final : public Component {
  public:
    Camera() = default;

    bool Orthographic() const { return _orthographic; }
    void SetOrthographic(bool orthographic) { _orthographic = orthographic; }
    // Half the visible height in world units (orthographic).
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float halfHeight) { _orthographicSize = halfHeight; }
    // Vertical, in degrees (perspective); kept within 0.01..179.
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees);
    float NearClipPlane() const { return _near; }
    void SetNearClipPlane(float distance) { _near = distance; }
    float FarClipPlane() const { return _far; }
    void SetFarClipPlane(float distance) { _far = distance; }

    // Width over height: the one set, else that of the pixel rectangle.
    float Aspect() const;
    void SetAspect(float aspect) { _aspect = aspect; }
    void ResetAspect() { _aspect.reset(); }

    // The camera's share of the screen, normalised (default the whole screen).
    const Rect& ViewportRect() const { return _viewportRect; }
    void SetViewportRect(const Rect& rect) { _viewportRect = rect; }
    // That share in pixels of the engine's Screen.
    Rect PixelRect() const;

    // The camera Main() returns, when enabled and active.
    bool IsMain() const { return _isMain; }
    void SetMain(bool isMain) { _isMain = isMain; }

    // --- Geometry ---
    Vec3 Position() const;
    Quat Rotation() const;
    Vec3 Forward() const;
    // World to the camera's space (+Z forward, left-handed), scale ignored.
    Mat4 WorldToCameraMatrix() const;
    // Camera space to clip space, depth -1..1 between the clip planes.
    Mat4 ProjectionMatrix() const;

    Vec3 WorldToViewportPoint(const Vec3& world) const;
    Vec3 WorldToScreenPoint(const Vec3& world) const;
    Vec3 ViewportToScreenPoint(const Vec3& viewport) const;
    Vec3 ScreenToViewportPoint(const Vec3& screen) const;
    // The point at depth z (the point's z) in front of the camera.
    Vec3 ViewportToWorldPoint(const Vec3& viewport) const;
    Vec3 ScreenToWorldPoint(const Vec3& screen) const;
    // From the near plane through the point, direction of unit length.
    Ray ViewportPointToRay(const Vec2& viewport) const;
    Ray ScreenPointToRay(const Vec2& screen) const;
    // Where the ray through a screen point meets a plane; nothing if it does not.
    std::optional<Vec3> ScreenPointToPlane(const Vec2& screen, const Plane& plane) const;

    // The first enabled, active camera marked main, in the order they were
    // enabled; null when there is none.
    static Camera* Main(Engine& engine);
    // Every enabled, active camera, in the order they were enabled.
    static std::vector<Camera*> AllCameras(Engine& engine);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    // Half the view's width and height at unit depth (perspective) or in
    // world units (orthographic).
    Vec2 HalfExtent() const;
    Vec3 ViewToWorld(const Vec3& view) const;

    bool _orthographic = false;
    float _orthographicSize = 5;
    float _fieldOfView = 60;
    float _near = 0.3f;
    float _far = 1000;
    std::optional<float> _aspect;
    Rect _viewportRect{0, 0, 1, 1};
    bool _isMain = false;
};

// The enabled cameras of an engine: engine.Extension<Cameras>().
class Cameras final : public EngineExtension {
  public:
    explicit Cameras(Engine&) {}
    void Add(Camera& camera);
    void Remove(Camera& camera);
    Camera* Main() const;
    std::vector<Camera*> All() const;
    // Whether any camera is enabled and active.
    bool Any() const {
        bool any = false;
        ForEach([&any](Camera&) { any = true; });
        return any;
    }
    // Calls visit(Camera&) for every enabled, active camera, in the order they
    // were enabled, without making a list.
    template <class Visit>
    void ForEach(Visit&& visit) const {
        for (const auto& handle : _cameras) {
            if (Camera* camera = handle.Get(); camera != nullptr && camera->IsActiveAndEnabled()) {
                visit(*camera);
            }
        }
    }

  private:
    std::vector<Handle<Camera>> _cameras;
};

}  // namespace engine
