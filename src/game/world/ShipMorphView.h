#pragma once
// ShipMorphView: what the ship's morph works on, all authored: the covers and
// their material, the side camera (the upgrade view's) and the close-up
// camera, the three forms and the two transformation objects between them.
// ShipMorphMediator runs the morph; the view does the camera's close-up.
//
// The close-up camera shares the side camera's parent, so that their local
// poses are comparable: its authored local pose and field of view are the
// close-up's target (the t-pose), recorded when the view is created with the
// side camera's (the s-pose).

#include <memory>
#include <vector>

#include "core/Handle.h"
#include "core/Node.h"
#include "inject/View.h"
#include "math/Types.h"
#include "scene3d/Camera.h"
#include "scene3d/Material.h"

namespace Game {

class ShipMorphView : public engine::inject::View {
  public:
    // --- Authored ---
    std::shared_ptr<engine::Material> capMaterial;  // its "_MainColor" fades
    engine::Handle<engine::Camera> sideCamera;
    engine::Handle<engine::Camera> switchCamera;
    engine::Handle<engine::Node> stage1, stage2, stage3;  // the forms at ship levels 0, 1, 2
    engine::Handle<engine::Node> morph1, morph2;          // from form 1 to 2, from 2 to 3
    std::vector<engine::Handle<engine::Node>> capObjects;

    // --- Run time ---
    int _level = 0;       // the form reached, from ShipLevel at registration
    bool _block = false;  // set while a morph runs, and for good after the second
    engine::Handle<engine::Camera> _sideCamera;
    float _sFieldOfView = 0, _tFieldOfView = 0;
    engine::Vec3 _sPosition{0}, _sRotation{0};
    engine::Vec3 _tPosition{0}, _tRotation{0};

    // The close-up: the close-up camera takes the side camera's place and
    // flies to the t-pose over 1 s, and 3 s later back over 1 s, when the side
    // camera takes over again.
    void CameraFocus();

    // From a morph's start until its covers are gone.
    bool Running() const { return _running; }
    void SetRunning(bool running) { _running = running; }

  protected:
    void Awake() override;

  private:
    bool _running = false;
};

}  // namespace Game
