#pragma once
// The game scene's camera in miniature: a root whose installer context
// installs EventCatcherInstaller and IdleCameraInstaller from its list, the
// play area's pointer catcher, and the idle camera rig:
//
//   IdleCamera  controller, bounds (200 x 400 unless a test asks otherwise)
//     Pivot     mover, bounds applier
//     Camera    camera tilted 30 degrees down, follow (30 behind the pivot),
//               zoomer, click sender
//
// Orthographic unless asked otherwise. On the 1080 x 1920 headless screen
// with the default zoom of 30: step = (60 * 0.5625 / 1080, 120 / 1920).
// Fingers are driven through the engine's input state, one frame per step.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "camera/ICBounds.h"
#include "camera/ICBoundsApplier.h"
#include "camera/ICClickSender.h"
#include "camera/ICFollowTo.h"
#include "camera/ICMover.h"
#include "camera/ICZoomerOrthographic.h"
#include "camera/ICZoomerPerspective.h"
#include "camera/IIdleCameraBehaviour.h"
#include "camera/IdleCameraController.h"
#include "camera/IdleCameraInstaller.h"
#include "camera/IdleCameraModel.h"
#include "camera/IdleCameraRig.h"
#include "core/Log.h"
#include "core/Node.h"
#include "core/Scene.h"
#include "framework/ExtendedView.h"
#include "framework/InstallerContext.h"
#include "framework/InstallerContextView.h"
#include "input/EventCatcherInstaller.h"
#include "input/PlayAreaCatcher.h"
#include "rawinput/Input.h"
#include "scene3d/Camera.h"
#include "scene3d/Transform.h"
#include "support/FingerSteps.h"
#include "support/TestEngine.h"

namespace camera_test {

using namespace Core::Camera;

// Always initialised: what an extended view waits for.
struct ReadyState : Core::IContextStateModel {
    bool IsInitialized() const override { return true; }
};

class RigContext : public Core::Installers::InstallerContext {
  public:
    using InstallerContext::InstallerContext;

  protected:
    void mapBindings() override {
        InstallerContext::mapBindings();
        Injection().Bind<Core::IContextStateModel>().To<ReadyState>().AsSingle();
    }
};

class RigRoot : public Core::Installers::InstallerContextView {
  protected:
    void Awake() override { CreateContext<RigContext>(engine::inject::ContextStartup::ManualLaunch); }
};

struct RigFixture : ::testing::Test, testing_support::FingerSteps {
    static constexpr float Frame = 1.0f / 60.0f;

    engine::CaptureLog log;
    testing_support::TestEngine engine;
    engine::Input& input = engine->Extension<engine::Input>();
    engine::Node* gameRoot = nullptr;
    IdleCameraRig rig;

    void Build(IdleCameraRigSettings options = {.sizeX = 200, .sizeZ = 400}) {
        engine.LoadScene([this, options](engine::Scene& scene) {
            gameRoot = &scene.CreateRoot("GameRoot");
            auto& view = gameRoot->AddComponent<RigRoot>();
            auto& catcherInstaller = gameRoot->AddChild("EventCatcherInstaller")
                                         .AddComponent<Core::Input::EventCatcherInstaller>();
            auto& cameraInstaller =
                gameRoot->AddChild("IdleCameraInstaller").AddComponent<IdleCameraInstaller>();
            view.Installers.emplace_back(&catcherInstaller);
            view.Installers.emplace_back(&cameraInstaller);
            Core::Input::AddPlayAreaCatcher(*gameRoot);
            rig = BuildIdleCameraRig(*gameRoot, options);
        });
        engine->Step();  // the rig starts
    }

    engine::inject::InjectionBinder& Binder() {
        return gameRoot->GetComponent<RigRoot>()->GetContext()->Injection();
    }
    IdleCameraModel& Model() { return *Binder().Get<IdleCameraModel>(); }
    IIdleCameraBehaviour& Behaviour() { return *Binder().Get<IIdleCameraBehaviour>(); }
    engine::Vec3 PivotLocal() { return engine::Transform::Ensure(*rig.pivot).LocalPosition(); }
    engine::Vec3 PivotWorld() { return engine::Transform::Ensure(*rig.pivot).Position(); }
    engine::Vec3 CameraWorld() { return engine::Transform::Ensure(*rig.cameraNode).Position(); }
    float Now() { return static_cast<float>(engine->GetTime().time); }

    engine::Engine& FingerEngine() override { return *engine; }
    void Seconds(float seconds) { engine->StepFrames(static_cast<int64_t>(std::lround(seconds * 60.0f))); }
};

}  // namespace camera_test
