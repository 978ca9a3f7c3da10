/*
 * Makes the cameras for the morph's close-up, the overview and the switch between views, then
 * hands them, with the HUD's switch button and finger, to the components on the ship. Those
 * components and the HUD are found by searching under the game root, so the world and the HUD must
 * be built first. The overview's root follows an anchor on the ship, while its camera is a child
 * with a direction of its own.
 */
#include "world/Views.h"

#include "camera/IdleCameraRig.h"
#include "core/Log.h"
#include "game/world/CameraSwitchManager.h"
#include "game/world/FingerTrackFollowers.h"
#include "game/world/ShipMorphView.h"
#include "interface/Element.h"
#include "interface/Palette.h"
#include "scene3d/Transform.h"
#include "world/Place.h"

namespace content::world {

namespace {
// In the world's space.
// Astern of the ship and above it, looking ahead along its course.
constexpr engine::Vec3 OverviewAt{-22, 46, -46};
constexpr engine::Vec3 OverviewLooksAt{16, 0, 14};
constexpr float OverviewFieldOfView = 58;
// In the rig's space (its root stands at the world's origin).
constexpr engine::Vec3 CloseUpAt{-12, 15, -42};
constexpr engine::Vec3 CloseUpLooksAt{2, 2.5f, -7};
constexpr float CloseUpFieldOfView = 42;

// Each camera made here is marked as main, so the enabled flag tells them apart: only the
// overview's starts enabled.
engine::Camera& AddCamera(Place place, float fieldOfView, bool on) {
    auto& camera = place.With<engine::Camera>();
    camera.SetFieldOfView(fieldOfView);
    camera.SetMain(true);
    camera.SetEnabled(on);
    return camera;
}

// The position must be set first, because the direction to the target is taken from it.
void LookAt(Place place, const engine::Vec3& at, const engine::Vec3& target) {
    engine::Transform& transform = engine::Transform::Ensure(place.Node());
    transform.SetPosition(at);
    transform.LookAt(target);
}
}  // namespace

void BuildViews(engine::Node& gameRoot, const Core::Camera::IdleCameraRig& rig) {
    auto* morph = gameRoot.GetComponentInChildren<Game::ShipMorphView>(true);
    auto* views = gameRoot.GetComponentInChildren<Game::CameraSwitchManager>(true);
    engine::Node* hud = gameRoot.Find("HUD");
    // All four are checked before any node is made, so a failure leaves no half-built views.
    if (morph == nullptr || views == nullptr || hud == nullptr || rig.root == nullptr) {
        engine::Log::Error("The views need the ship's morph and switch, the HUD and the idle camera rig");
        return;
    }

    Place closeUp = Place(*rig.root).Add("MorphCamera");
    LookAt(closeUp, CloseUpAt, CloseUpLooksAt);
    morph->sideCamera = rig.camera;
    morph->switchCamera = AddCamera(closeUp, CloseUpFieldOfView, false);

    // The anchor rides with the ship (not with its sway); the camera's root keeps to it.
    engine::Node& ship = views->GetNode();
    Place anchor = Place(ship).Add("OverviewAnchor");
    // Set in world space, so the ship's own offset and heading do not shift the starting point;
    // after that the anchor moves with the ship.
    engine::Transform::Ensure(anchor.Node()).SetPosition(OverviewAt);
    Place overview = Place(gameRoot).Add("OverviewCamera").At(OverviewAt);
    auto& follower = overview.With<Game::FingerTrackCameraFollower>();
    follower.camera = overview.Node();
    follower.target = anchor.Node();
    Place strategy = overview.Add("Camera");
    // From (-22, 46, -46) the target lies 71 away across the water and 46 below, so the camera
    // looks down about 33 degrees.
    engine::Transform::Ensure(strategy.Node()).LookAt(OverviewLooksAt);
    // A little under the horizon so the islands' sea fills the screen; far for the islands.
    AddCamera(strategy, OverviewFieldOfView, true).SetFarClipPlane(1200);

    Place flying = Place(gameRoot).Add("ViewSwitchCamera");
    // The same field of view and far plane as the overview's camera, so the picture does not jump
    // between the two.
    AddCamera(flying, OverviewFieldOfView, false).SetFarClipPlane(1200);

    views->sideView = true;  // the game opens on the ship's rooms
    views->strategyCameraRoot = overview.Node();
    views->sideCameraRoot = *rig.root;
    views->switchCamera = flying.Node().GetComponent<engine::Camera>();
    views->transformationTime = 1;
    views->greenButton = ui::Sprite("SwitchUpgrade");
    views->redButton = ui::Sprite("SwitchOverview");

    ui::Element button(*hud, "ViewSwitch");
    // The red picture and the label OVERVIEW match sideView being true at the start.
    button.Anchor({1, 0}).Pivot({1, 0}).At({-36, 150}).Size({320, 140}).Picture(views->redButton).Pressable();
    views->switchButton = button.Node().GetComponent<engine::Button>();
    views->switchText = ui::Element(button.Node(), "Label")
                            .Stretch(0, 0, 0, 12)
                            .Label("OVERVIEW", 50)
                            .Node()
                            .GetComponent<engine::Text>();
    // Centred over the button: its right edge at -36 less half of 320 gives -196. The button's top
    // is at 150 + 140 = 290, so the arrow starts 6 above it.
    views->upgradeFinger = ui::Element(*hud, "UpgradeFinger")
                               .Anchor({1, 0})
                               .Pivot({0.5f, 0})
                               .At({-196, 296})
                               .Size({140, 120})
                               .Label("\u2193", 110, engine::Alignment::MiddleCenter, ui::palette::Gold())
                               .NotHit()
                               .Node();
}

}  // namespace content::world
