#pragma once
// Canvas: the root of an interface tree, drawn and hit-tested as one layer.
//
// Render modes:
//   ScreenSpaceOverlay  drawn over everything; canvas space is the screen in pixels
//   ScreenSpaceCamera   a plane PlaneDistance in front of a camera, filling its
//                       view; canvas space is the screen in pixels too. With no
//                       camera it behaves as an overlay.
//   WorldSpace          a flat object in the 3D world: canvas space is the space
//                       of the nearest ancestor with a Transform (the world
//                       without one), where the root rectangle places itself
//
// Only root canvases (no canvas above) have a render mode, a scaler and a
// sort order of their own; a nested canvas belongs to its root's layer unless
// it overrides sorting. How layers stack is CanvasRegistry's one rule, read by
// both the drawer and the event system. Inside one layer, later in the
// hierarchy is above. A disabled canvas shows nothing of what lies below it
// in its layer, and nothing there is hit.

#include <cstdint>

#include "core/Component.h"
#include "core/Handle.h"
#include "math/Types.h"
#include "scene3d/Camera.h"
#include "ui/RectTransform.h"

namespace engine {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas final : public Component {
  public:
    RenderMode GetRenderMode() const { return RootCanvas()._renderMode; }
    void SetRenderMode(RenderMode mode) { _renderMode = mode; }
    // Own sort order for a root or an overriding canvas, else the root's.
    int SortOrder() const;
    void SetSortOrder(int order) { _sortOrder = order; }
    bool OverrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool override) { _overrideSorting = override; }
    // Camera mode: distance of the plane from the camera, in world units.
    float PlaneDistance() const { return _planeDistance; }
    void SetPlaneDistance(float distance) { _planeDistance = distance; }
    // The camera of a camera canvas. A world canvas is seen (and hit) through
    // it too, or through the main camera when it is unset.
    Camera* GetCamera() const { return _camera.Get(); }
    void SetCamera(Camera* camera) { _camera = camera; }
    // The camera that turns screen points into this canvas's points, or null
    // for screen canvases, which need none.
    Camera* EventCamera() const;

    bool IsRootCanvas() const;
    const Canvas& RootCanvas() const;
    // A layer of its own: a root canvas or one that overrides sorting.
    bool IsSortingCanvas() const { return _overrideSorting || IsRootCanvas(); }
    // Canvas units to screen pixels: the root's scaler, 1 without one or in world mode.
    float ScaleFactor() const;
    RectTransform& GetRectTransform() const;

    // The placement of a root screen canvas's rectangle (covering the screen);
    // false for nested and world canvases, whose rectangles place themselves.
    bool DrivenPlacement(RectPlacement& placement) const;
    // Canvas space to world space (identity for an overlay).
    Mat4 CanvasToWorld() const;
    // The screen point in canvas space; false when it cannot be placed.
    bool ScreenToCanvas(Vec2 screen, Vec2& canvasPoint) const;
    // A canvas-space point on the screen in pixels.
    Vec2 CanvasToScreen(Vec3 canvasPoint) const;

    // Increases each time a canvas is enabled: ties between equal sort orders.
    uint64_t EnableSequence() const { return _enableSequence; }

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    friend class CanvasRegistry;

    RenderMode _renderMode = RenderMode::ScreenSpaceOverlay;
    int _sortOrder = 0;
    bool _overrideSorting = false;
    float _planeDistance = 100;
    Handle<Camera> _camera;
    mutable Handle<RectTransform> _rect;  // found on first use
    uint64_t _enableSequence = 0;
};

// Marks a layer (a sorting canvas) as one that pointer events hit; a canvas
// without an enabled one is seen but never touched.
class CanvasHitTester final : public Component {};

}  // namespace engine
