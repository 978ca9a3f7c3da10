/*
 * Reads the active scene to describe the world as JSON and to find screen points where a tap lands
 * on a given object. The scene is searched anew on each call, and nothing in it is changed. The
 * tap search goes from a module and type to a view, from its node to points in its box collider,
 * and from there through the main camera to the screen, where the click test confirms or rejects
 * each point.
 */
#include "game/world/WorldState.h"

#include <array>
#include <vector>

#include "camera/ClickTarget.h"
#include "core/Engine.h"
#include "core/Node.h"
#include "core/Scene.h"
#include "game/world/CameraSwitchManager.h"
#include "game/world/ShipMorphView.h"
#include "game/world/ShipUpgradeView.h"
#include "game/world/UpgradableView.h"
#include "scene3d/Camera.h"
#include "scene3d/Collider.h"
#include "scene3d/Physics.h"
#include "scene3d/Screen.h"
#include "scene3d/Transform.h"

namespace Game {

namespace {

// Inactive objects are included, so callers check for themselves whether one is shown. Without an
// active scene the result is empty.
template <class T>
std::vector<T*> InActiveScene(engine::Engine& engine) {
    const engine::Scene* scene = engine.Scenes().ActiveScene();
    return scene != nullptr ? scene->GetComponentsInChildren<T>(true) : std::vector<T*>();
}

// Forms are reported from 1 while ships is indexed from 0, so an active node at index 0 gives 1.
// The whole hierarchy must be active: a ship under a hidden parent does not count.
nlohmann::json Form(engine::Engine& engine) {
    for (ShipUpgradeView* view : InActiveScene<ShipUpgradeView>(engine)) {
        for (size_t i = 0; i < view->ships.size(); ++i) {
            if (engine::Node* ship = view->ships[i].Get(); ship != nullptr && ship->ActiveInHierarchy()) {
                return static_cast<int>(i) + 1;
            }
        }
    }
    return nullptr;
}

}  // namespace

std::vector<engine::Handle<UpgradableView>> UpgradableViewsInScene(engine::Engine& engine) {
    const std::vector<UpgradableView*> views = InActiveScene<UpgradableView>(engine);
    return {views.begin(), views.end()};
}

const UpgradableView* NewestSelected(const std::vector<engine::Handle<UpgradableView>>& views) {
    const UpgradableView* newest = nullptr;
    for (const engine::Handle<UpgradableView>& handle : views) {
        const UpgradableView* view = handle.Get();
        // The >= gives a tie to the later entry: with frames 10, 12 and 12 the third view wins.
        // Views without a definition are passed over, which lets DescribeSelected read the
        // definition unchecked.
        if (view != nullptr && view->Selected() && view->upgradableScriptable &&
            (newest == nullptr || view->SelectedFrame() >= newest->SelectedFrame())) {
            newest = view;
        }
    }
    return newest;
}

namespace {

nlohmann::json DescribeSelected(engine::Engine& engine) {
    // The list of handles is a temporary, but the result points to a view in the scene, not into
    // the list, so it can still be used below.
    const UpgradableView* newest = NewestSelected(UpgradableViewsInScene(engine));
    if (newest == nullptr) {
        return nullptr;
    }
    const UpgradableClass& key = newest->upgradableScriptable->upgradableClass;
    return {{"module", static_cast<int>(key.module)}, {"type", static_cast<int>(key.type)}};
}

// Points of the box in its node's space to try, the centre first.
std::array<engine::Vec3, 7> Candidates(const engine::BoxCollider& box) {
    const engine::Vec3 c = box.Center();
    // 0.35 of the full size is 70 percent of the way from the centre to a face, which keeps the
    // points inside the box. With a height of 2 the upper point lies 0.7 above the centre and the
    // face 1.
    const engine::Vec3 h = box.Size() * 0.35f;
    return {c,
            c + engine::Vec3(0, h.y, 0),
            c + engine::Vec3(-h.x, 0, -h.z),
            c + engine::Vec3(h.x, 0, -h.z),
            c + engine::Vec3(-h.x, h.y, h.z),
            c + engine::Vec3(h.x, h.y, h.z),
            c - engine::Vec3(0, h.y, 0)};
}

// Whether a tap at the point reaches the node: the click sender's rule, the
// first hit whose receiver is clickable.
bool TapReaches(engine::Engine& engine, const engine::Camera& camera, engine::Vec2 point,
                const engine::Node& node) {
    // Compares addresses, so a hit on a child or on any other node counts as a miss.
    return Core::Camera::ClickTargetAt(engine, camera, point).node == &node;
}

}  // namespace

nlohmann::json DescribeWorldState(engine::Engine& engine) {
    nlohmann::json world = {{"form", Form(engine)}, {"selected", DescribeSelected(engine)}};
    // Only the first instance of each kind is read, and its keys are left out altogether when the
    // scene has none.
    const std::vector<CameraSwitchManager*> switches = InActiveScene<CameraSwitchManager>(engine);
    if (!switches.empty()) {
        world["view"] = switches.front()->InUpgradeView() ? "upgrade" : "overview";
        world["switching"] = switches.front()->Switching();
    }
    const std::vector<ShipMorphView*> morphs = InActiveScene<ShipMorphView>(engine);
    if (!morphs.empty()) {
        world["morphing"] = morphs.front()->Running();
    }
    return world;
}

TapPoint UpgradableTapPoint(engine::Engine& engine, ModuleType module, UpgradableType type) {
    const UpgradableView* target = nullptr;
    for (UpgradableView* view : InActiveScene<UpgradableView>(engine)) {
        const UpgradableDefinition& definition = view->upgradableScriptable;
        // The first match is kept even if hidden, and any active match replaces it, so the last
        // active one wins. Keeping a hidden match lets the error say that the object is not shown
        // instead of that it does not exist.
        if (definition && definition->upgradableClass.module == module &&
            definition->upgradableClass.type == type &&
            (target == nullptr || view->GetNode().ActiveInHierarchy())) {
            target = view;
        }
    }
    if (target == nullptr) {
        return {std::nullopt, "no upgradable object of that module and type in the scene"};
    }
    TapPoint tap = TapPointOf(engine, target->GetNode());
    if (!tap.point) {
        tap.error = "the upgradable object " + tap.error;
    }
    return tap;
}

TapPoint TapPointOf(engine::Engine& engine, const engine::Node& node) {
    if (!node.ActiveInHierarchy()) {
        return {std::nullopt, node.Path() + " is not shown"};
    }
    const engine::Camera* camera = engine::Camera::Main(engine);
    const auto* box = node.GetComponent<engine::BoxCollider>();
    const engine::Transform* transform = engine::Transform::Of(node);
    if (camera == nullptr || box == nullptr || transform == nullptr) {
        return {std::nullopt,
                camera == nullptr ? "no main camera to tap through" : node.Path() + " has no box collider"};
    }
    const auto& screen = engine.Extension<engine::Screen>();
    for (const engine::Vec3& local : Candidates(*box)) {
        // From the node's space to the world, then to pixels, with the depth in z.
        const engine::Vec3 at = camera->WorldToScreenPoint(transform->TransformPoint(local));
        const engine::Vec2 point(at.x, at.y);
        // A point behind the camera can still project to coordinates within the screen, so the
        // depth is checked too. The upper bounds are exclusive: at a width of 1080, x must stay
        // below 1080.
        const bool onScreen = at.z > 0 && point.x >= 0 && point.y >= 0 &&
                              point.x < static_cast<float>(screen.Width()) &&
                              point.y < static_cast<float>(screen.Height());
        // The cheap screen test comes first and spares the pick for points that cannot be tapped.
        // The first success ends the search, so the order of Candidates is the order of
        // preference.
        if (onScreen && TapReaches(engine, *camera, point, node)) {
            return {point, {}};
        }
    }
    return {std::nullopt, node.Path() + " is off the screen or covered"};
}

}  // namespace Game
