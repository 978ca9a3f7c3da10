#pragma once
// CameraSwitchManager: the two ways of looking at the ship and the button
// that switches between them. The overview shows the ship from the strategy
// camera with its covers closed; the upgrade view shows it from the side
// camera (the idle camera rig's) with the covers open, so that its rooms can
// be tapped. A switch flies a third camera from one to the other over
// transformationTime (T), in real time:
//
//   0        covers shown, ViewSwitchStart, the button's label and picture
//            for the new view, the switch camera at the old camera, both
//            camera roots hidden; presses are ignored until T + 0.1 and the
//            button is not interactable until T
//   0.6 T    the covers fade, out (upgrade view) or in (overview), over 0.4 T,
//            then hide (upgrade view)
//   T        the new camera's root shown (and the pointer, in the overview),
//            ViewSwitchEnd, the switch camera off
//
// The covers catch taps while they are shown, so a covered room cannot be
// tapped in the overview. A switch is refused while the ship's morph runs
// (the two would fade the same covers); the button then does not respond.
//
// The starting view is sideView as authored; the covers, the button and the
// cameras are made to match it when the manager is created.

#include <memory>
#include <string>
#include <vector>

#include "camera/IClickReceiver.h"
#include "core/Event.h"
#include "core/Handle.h"
#include "core/Node.h"
#include "game/model/UpgradableScriptable.h"
#include "game/world/ShipSequences.h"
#include "inject/View.h"
#include "scene3d/Camera.h"
#include "scene3d/Material.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace Game {

class CameraSwitchManager : public engine::inject::View {
  public:
    // --- Authored ---
    bool sideView = false;  // the upgrade view is current
    engine::Handle<engine::Node> strategyCameraRoot;
    engine::Handle<engine::Node> sideCameraRoot;
    engine::Handle<engine::Camera> switchCamera;
    float transformationTime = 1;
    std::string greenButton;  // the button's picture in the overview
    std::string redButton;    // and in the upgrade view
    engine::Handle<engine::Button> switchButton;
    engine::Handle<engine::Text> switchText;
    engine::Handle<engine::Node> upgradeFinger;
    std::string toUpgrade = "UPGRADE";
    std::string toView = "OVERVIEW";
    std::shared_ptr<engine::Material> capMaterial;
    std::vector<engine::Handle<engine::Node>> capObjects;
    std::vector<UpgradableDefinition> captainsRoomsUpgradable;  // index: ShipLevel

    // --- Run time ---
    bool _prevState = false;
    engine::Handle<engine::Camera> _strategyCamera;
    engine::Handle<engine::Camera> _sideCamera;
    engine::Handle<engine::Image> _switchButtonImage;
    double _switchTimer = 0;  // real time before which presses are ignored

    // Raised with the target view (true: the upgrade view).
    engine::Event<bool> ViewSwitchStart;
    engine::Event<bool> ViewSwitchEnd;

    // Set by the mediator: what tells a running morph.
    std::shared_ptr<ShipSequences> sequences;

    // The switch button's press.
    void SwitchCamera();
    // true: to the upgrade view.
    void SwitchCameraState(bool target);

    // The cameras inside the two roots (found when first asked).
    engine::Camera* StrategyCamera();
    engine::Camera* SideCamera();

    // Between a switch's start and its end.
    bool Switching() const { return _switching; }
    // The view last switched to (true: the upgrade view).
    bool InUpgradeView() const { return _prevState; }

  protected:
    void Awake() override;

  private:
    // The covers' part in taps: they catch them while shown.
    class CoverTaps final : public Core::Camera::IClickReceiver {
      public:
        bool clickable() const override { return true; }
        void setClickable(bool) override {}
        void OnClick() override {}
    };

    void ShowButtonFor(bool upgradeView);

    CoverTaps _coverTaps;
    engine::Connections _links;
    bool _switching = false;
};

}  // namespace Game
