/*
 * Runs the view switch as a gate followed by a timed flight. Awake brings the scene in line with
 * the authored view and stores the two cameras. A press goes through SwitchCamera, which refuses
 * it or flips the view and calls SwitchCameraState; that sets up the flying camera, its three
 * tweens and a delayed fade of the covers. The end of the rotation tween closes the switch, while
 * the fade runs on its own clock of the same total length.
 */
#include "game/world/CameraSwitchManager.h"

#include "camera/ClickReceivers.h"
#include "core/Engine.h"
#include "core/Log.h"
#include "game/world/CoverFade.h"
#include "scene3d/Transform.h"
#include "tween/SceneTweens.h"

namespace Game {

namespace tween = engine::tween;

namespace {
void Show(const engine::Handle<engine::Node>& node, bool shown) {
    if (engine::Node* target = node.Get()) {
        target->SetActive(shown);
    }
}
// Gives an empty handle when the root is unset or holds no camera; callers test for it.
engine::Handle<engine::Camera> CameraIn(const engine::Handle<engine::Node>& root) {
    const engine::Node* node = root.Get();
    return node != nullptr ? node->GetComponentInChildren<engine::Camera>(true) : nullptr;
}
double Now(engine::Engine& engine) {
    return engine.GetTime().unscaledTime;
}
}  // namespace

void CameraSwitchManager::Awake() {
    View::Awake();
    if (engine::Button* button = switchButton.Get()) {
        _switchButtonImage = button->TargetImage();
        _links += button->OnClick([this] { SwitchCamera(); });
    }
    // Called only to store the cameras, before one of their roots is hidden below.
    StrategyCamera();
    SideCamera();
    // Both flags start equal, which the comparison in SwitchCamera needs to let the first press
    // through.
    _prevState = sideView;
    auto& receivers = GetEngine().Extension<Core::Camera::ClickReceivers>();
    for (const auto& cover : capObjects) {
        if (engine::Node* node = cover.Get()) {
            // One receiver serves all the covers, since it holds no state.
            _links += receivers.Register(*node, _coverTaps);
        }
    }
    // Closed in the overview, open in the upgrade view.
    if (capMaterial) {
        capMaterial->SetColor(CoverColor, {1, 1, 1, sideView ? 0.0f : 1.0f});
    }
    ShowCovers(capObjects, !sideView);
    Show(strategyCameraRoot, !sideView);
    Show(sideCameraRoot, sideView);
    Show(upgradeFinger, !sideView);
    if (engine::Camera* flying = switchCamera.Get()) {
        flying->SetEnabled(false);
    }
    ShowButtonFor(sideView);
}

engine::Camera* CameraSwitchManager::StrategyCamera() {
    // Looked up again as long as the handle is empty, so a failed search is not final.
    if (!_strategyCamera) {
        _strategyCamera = CameraIn(strategyCameraRoot);
    }
    return _strategyCamera.Get();
}

engine::Camera* CameraSwitchManager::SideCamera() {
    if (!_sideCamera) {
        _sideCamera = CameraIn(sideCameraRoot);
    }
    return _sideCamera.Get();
}

// With a transformationTime of 1, a press at 10 s sets the timer to 11.1: the button responds
// again at 11, but a press at 11.05 is still dropped.
void CameraSwitchManager::SwitchCamera() {
    const double now = Now(GetEngine());
    if (_switchTimer > now) {
        return;
    }
    if (sequences && sequences->Morphing()) {
        engine::Log::Info("The view switch waits for the ship's morph to end");
        return;
    }
    // Set only after the morph check, so a refused press does not lock out the next one.
    _switchTimer = now + transformationTime + 0.1;
    if (engine::Button* button = switchButton.Get()) {
        button->SetInteractable(false);
        tween::Call(
            GetEngine(), engine::Handle<engine::Object>(this), transformationTime,
            [this] {
                if (engine::Button* again = switchButton.Get()) {
                    again->SetInteractable(true);
                }
            },
            tween::TimeMode::Real);
    }
    const bool v = sideView;
    sideView = !v;
    // The flags normally flip together. If sideView was changed from outside, say to true while
    // _prevState is false, the press only brings it back to false and no camera flies.
    if (v == _prevState) {
        _prevState = !v;
        SwitchCameraState(!v);
    }
}

void CameraSwitchManager::SwitchCameraState(bool target) {
    engine::Camera* from = target ? StrategyCamera() : SideCamera();
    engine::Camera* to = target ? SideCamera() : StrategyCamera();
    engine::Camera* flying = switchCamera.Get();
    // Checked before anything on screen changes, so without a camera the picture stays and no
    // switch event is raised.
    if (from == nullptr || to == nullptr || flying == nullptr) {
        engine::Log::Error(
            "The view switch lacks a camera: the strategy, side and switch cameras are authored");
        return;
    }
    const float seconds = transformationTime;
    // Set before ViewSwitchStart, so its listeners already see Switching() as true.
    _switching = true;
    // On the way to the overview the covers are still transparent from the last fade, yet they
    // catch taps from here on.
    ShowCovers(capObjects, true);
    ViewSwitchStart.Dispatch(target);
    if (target) {
        Show(upgradeFinger, false);
    }
    ShowButtonFor(target);

    const engine::Transform& fromAt = engine::Transform::Ensure(from->GetNode());
    const engine::Transform& toAt = engine::Transform::Ensure(to->GetNode());
    const engine::Vec3 toPosition = toAt.Position();
    const engine::Vec3 toRotation = toAt.WorldEulerAngles();
    const float toFieldOfView = to->FieldOfView();
    engine::Transform& flyingAt = engine::Transform::Ensure(flying->GetNode());
    // The flying camera takes over the old one's place, rotation and field of view before the
    // roots go dark, so the picture does not jump.
    flyingAt.SetPosition(fromAt.Position());
    flyingAt.SetRotation(fromAt.Rotation());
    flying->SetFieldOfView(from->FieldOfView());
    flying->SetEnabled(true);
    Show(strategyCameraRoot, false);
    Show(sideCameraRoot, false);

    // Tweens left over on this camera would pull against the new ones.
    tween::KillTweensOf(GetEngine(), *flying);
    tween::KillTweensOf(GetEngine(), flyingAt);
    tween::FieldOfViewTo(*flying, toFieldOfView, seconds)
        .SetEase(tween::Ease::InQuad)
        .SetTimeMode(tween::TimeMode::Real);
    tween::MoveTo(flyingAt, toPosition, seconds)
        .SetEase(tween::Ease::InQuad)
        .SetTimeMode(tween::TimeMode::Real);
    tween::RotateTo(flyingAt, toRotation, seconds)
        .SetEase(tween::Ease::InQuad)
        .SetTimeMode(tween::TimeMode::Real)
        .OnComplete([this, target] {
            Show(target ? sideCameraRoot : strategyCameraRoot, true);
            if (!target) {
                Show(upgradeFinger, true);
            }
            _switching = false;
            ViewSwitchEnd.Dispatch(target);
            if (engine::Camera* done = switchCamera.Get()) {
                done->SetEnabled(false);
            }
        });

    // For a time of 2 s the fade starts at 1.2 s and lasts 0.8 s, ending with the flight.
    tween::Call(
        GetEngine(), engine::Handle<engine::Object>(this), 0.6f * seconds,
        [this, target, seconds] {
            FadeCovers(*this, capMaterial, target ? 0.0f : 1.0f, 0.4f * seconds,
                       [this, target] { ShowCovers(capObjects, !target); });
        },
        tween::TimeMode::Real);
}

// The label names the view a press leads to, not the current one: in the upgrade view it shows
// toView.
void CameraSwitchManager::ShowButtonFor(bool upgradeView) {
    if (engine::Text* text = switchText.Get()) {
        text->SetText(upgradeView ? toView : toUpgrade);
    }
    if (engine::Image* image = _switchButtonImage.Get()) {
        image->SetPicture(upgradeView ? redButton : greenButton);
    }
}

}  // namespace Game
