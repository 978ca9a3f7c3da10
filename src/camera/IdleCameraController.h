#pragma once
// IdleCameraController: the root of the idle camera rig, a view of its
// context. It runs the rig's per-frame ticks in the fixed order follow,
// zoom, move, bounds; hands the pointer and camera signals to its
// components; and keeps step, the world units per screen pixel across
// (x) and along the ground per pixel up the screen (y).
//
// The rig: the controller at the root; the mover and the bounds applier on
// the pivot, which glides over the ground; the follow component on the
// camera's node, which it keeps behind the pivot at the follow distance.
// The components wait for OnReadySignal, dispatched when the controller starts.

#include <functional>
#include <memory>

#include "camera/CameraSignals.h"
#include "camera/IdleCameraModel.h"
#include "core/Event.h"
#include "core/Handle.h"
#include "inject/InjectionBinder.h"
#include "inject/Signal.h"
#include "inject/View.h"
#include "input/PointerSignals.h"
#include "math/Types.h"
#include "scene3d/Camera.h"

namespace Core::Camera {

class ICBounds;
class ICBoundsApplier;
class ICClickSender;
class ICFollowTo;
class ICMover;
class ICZoomer;

class IdleCameraController : public engine::inject::View {
  public:
    // --- Authored ---
    engine::Handle<engine::Camera> _camera;
    engine::Handle<ICClickSender> _clickSender;
    engine::Handle<ICMover> _mover;
    engine::Handle<ICZoomer> _zoomer;
    engine::Handle<ICBounds> _bounds;
    engine::Handle<ICBoundsApplier> _boundsApplier;
    engine::Handle<ICFollowTo> _followTo;

    // --- Injected ---
    std::shared_ptr<Input::OnPointerDownSignal> onPointerDownSignal;
    std::shared_ptr<Input::OnPointerUpSignal> onPointerUpSignal;
    std::shared_ptr<Input::OnDragSignal> onDragSignal;
    std::shared_ptr<Input::OnScrollSignal> onScrollSignal;
    std::shared_ptr<Input::OnClickSignal> onClickSignal;
    std::shared_ptr<engine::inject::InjectionBinder> injectionBinder;
    std::shared_ptr<MoveToCameraSignal> moveToCameraSignal;
    std::shared_ptr<ZoomToCameraSignal> zoomToCameraSignal;
    std::shared_ptr<ZoomToDefoultCameraSignal> zoomToDefoultCameraSignal;
    std::shared_ptr<IdleCameraModel> idleCameraModel;

    engine::inject::Signal<> OnReadySignal;

    void Inject(engine::inject::Injector& in) override;

    // True from the controller's start on.
    bool IsReady() const { return _isReady; }

    // Adds a per-frame callback, run after those added before it; dropping
    // the connection removes it.
    [[nodiscard]] engine::Connection AddOnUpdate(std::function<void()> callback) {
        return _onUpdate.Connect(std::move(callback));
    }

    // step from the camera's visible height: twice the orthographic
    // half-height, or 2 * follow distance * tan(fov / 2) in perspective.
    void RecalculateStep();
    engine::Vec2 step() const { return _step; }
    void setStep(engine::Vec2 value) { _step = value; }

    engine::Camera* camera() const { return _camera.Get(); }
    ICClickSender* clickSender() const { return _clickSender.Get(); }
    ICMover* mover() const { return _mover.Get(); }
    ICZoomer* zoomer() const { return _zoomer.Get(); }
    ICBounds* bounds() const { return _bounds.Get(); }
    ICBoundsApplier* boundsApplier() const { return _boundsApplier.Get(); }
    ICFollowTo* followTo() const { return _followTo.Get(); }

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    engine::Event<> _onUpdate;
    engine::Connections _ticks;
    engine::Connections _cameraSignals;
    engine::Vec2 _step{0, 0};
    bool _isReady = false;
};

}  // namespace Core::Camera
