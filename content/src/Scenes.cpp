/*
 * Builds the node trees of the three fixed scenes, each under a root node that carries its
 * context's root component. Installers become child nodes and are also listed in that root, in the
 * order of the calls. The game scene also builds its interface, tutorial, world and camera, and
 * passes the camera rig on to the views.
 */
#include "content/Scenes.h"

#include "WindowsPackage/impl/WindowsPackageInstaller.h"
#include "camera/IdleCameraInstaller.h"
#include "camera/IdleCameraRig.h"
#include "cheats/wiring/CheatPackageInstaller.h"
#include "cheats/wiring/CheatsRoot.h"
#include "cheats/wiring/CheatsSetup.h"
#include "content/LoadingScreen.h"
#include "core/Node.h"
#include "core/Scene.h"
#include "framework/contexts/AppContext.h"
#include "framework/contexts/CoreContext.h"
#include "framework/contexts/GameContext.h"
#include "framework/save/SavePackageInstaller.h"
#include "game/ui/windows/WindowsInstaller.h"
#include "input/EventCatcherInstaller.h"
#include "input/PlayAreaCatcher.h"
#include "interface/GameWindows.h"
#include "publisher/service/BundleModuleTypes.h"
#include "publisher/service/SDKBundlePackageInstaller.h"
#include "tutorial/TutorialInterface.h"
#include "ui/RectTransform.h"
#include "world/MainWorld.h"
#include "world/Views.h"

namespace content {

namespace {
// The authored installer list of a root view: components on child nodes,
// listed in priority order (first listed installs first).
template <class Installer>
void AddInstaller(Core::Installers::InstallerContextView& root, const char* name) {
    auto& installer = root.GetNode().AddChild(name).AddComponent<Installer>();
    // The list holds a pointer to the component, while the component itself lives on the child
    // node. Both steps are needed: an installer that is on a node but not in the list is not part
    // of the authored order.
    root.Installers.emplace_back(&installer);
}
}  // namespace

// The save installer is listed first and the cheat installer last. Moving a call moves that
// package's place in the installation order.
void BuildAppContextScene(engine::Scene& scene) {
    engine::Node& root = scene.CreateRoot("AppRoot");
    auto& appRoot = root.AddComponent<Core::AppContext::AppRoot>();
    AddInstaller<Core::Saves::SavePackageInstaller>(appRoot, "SavePackageInstaller");
    AddInstaller<WindowsPackage::WindowsPackageInstaller>(appRoot, "WindowsPackageInstaller");
    AddInstaller<Core::SDKBundleLite::SDKBundlePackageInstaller>(appRoot, "SDKBundlePackageInstaller");
    // Read when the scene is built, so the flag must be set before this scene loads. InstallGame
    // tests the same flag, which keeps the installer and the cheat bindings together.
    if (scene.GetEngine().Extension<cheats::CheatsSetup>().installed) {
        AddInstaller<cheats::CheatPackageInstaller>(appRoot, "CheatPackageInstaller");
    }
    BuildLoadingScreen(root);
    // The cheat screen's container, above the loading screen; it goes at once without a cheat menu.
    engine::RequireRect(root.AddChild("Cheats")).GetNode().AddComponent<cheats::CheatsRoot>();
    // A root of its own, beside AppRoot rather than under it.
    KeaSDK::AddKeaSDKBundle(scene.CreateRoot("KeaSDK"));
}

void BuildCoreScene(engine::Scene& scene) {
    scene.CreateRoot("CoreRoot").AddComponent<Core::Contexts::CoreRoot>();
}

// The interface and the tutorial are in the tree before GameRoot is added, and the views come last
// because they take the finished camera rig. In the rig's settings the default zoom of 44 equals
// the follow distance and has to stay between the limits of 10 and 54.
void BuildGameScene(engine::Scene& scene) {
    engine::Node& root = scene.CreateRoot("GameRoot");
    ui::BuildGameInterface(root);
    tutorial::BuildTutorial(root);
    auto& gameRoot = root.AddComponent<Core::Contexts::GameRoot>();
    AddInstaller<Core::Input::EventCatcherInstaller>(gameRoot, "EventCatcherInstaller");
    AddInstaller<Core::Camera::IdleCameraInstaller>(gameRoot, "IdleCameraInstaller");
    AddInstaller<Game::UI::WindowsInstaller>(gameRoot, "WindowsInstaller");
    Core::Input::AddPlayAreaCatcher(root);
    content::world::BuildMainWorld(root);
    // Perspective, so the camera's field of view can be tweened; the bounds
    // let the view reach every room of the largest form and no further.
    const Core::Camera::IdleCameraRig rig =
        Core::Camera::BuildIdleCameraRig(root, {.perspective = true,
                                                .pitch = content::world::CameraPitch,
                                                .fieldOfView = 54,
                                                .sizeX = 44,
                                                .sizeZ = 150,
                                                .followDistance = 44,
                                                .minZoom = 10,
                                                .defaultZoom = 44,
                                                .maxZoom = 54});
    // Takes the rig made just above, so the world, the rig and the views have to stay in this
    // order.
    content::world::BuildViews(root, rig);
}

}  // namespace content
