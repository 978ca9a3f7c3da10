/*
 * Finds what the first-session tutorial points at and measures it in screen pixels. The two Find
 * functions walk the active scene for a component; the Target functions then turn such a
 * component, or the upgrade panel, into rectangles. They read current positions on every call and
 * keep nothing, so a target that moves or is hidden shows up in the next result.
 */
#include "game/tutorial/TutorialTargets.h"

#include <algorithm>
#include <limits>

#include "core/Engine.h"
#include "core/Node.h"
#include "core/Scene.h"
#include "game/ui/money/ProgressBarSync.h"
#include "game/ui/upgrade/UpgradeUIView.h"
#include "game/world/UpgradableView.h"
#include "scene3d/Camera.h"
#include "scene3d/Collider.h"
#include "scene3d/Transform.h"

namespace Game::Tutorial {

namespace {
// Gives the first component that passes the test, or null without an active scene. The search
// leaves out inactive objects, because the flag that includes them is not passed.
template <class T>
T* FindShown(engine::Engine& engine, auto&& wanted) {
    const engine::Scene* scene = engine.Scenes().ActiveScene();
    if (scene == nullptr) {
        return nullptr;
    }
    for (T* component : scene->GetComponentsInChildren<T>()) {
        if (wanted(*component)) {
            return component;
        }
    }
    return nullptr;
}

// Folds "no such rectangle" and "its object or a parent is inactive" into one empty result, so
// callers make a single check.
std::optional<engine::Rect> ShownRect(const engine::RectTransform* rect) {
    if (rect == nullptr || !rect->GetNode().ActiveInHierarchy()) {
        return std::nullopt;
    }
    return rect->ScreenRect();
}
}  // namespace

UpgradableView* FindFirstCabin(engine::Engine& engine) {
    return FindShown<UpgradableView>(engine, [](const UpgradableView& view) {
        const UpgradableDefinition& definition = view.upgradableScriptable;
        // The definition is tested before use, so a view without one is passed over.
        return definition && definition->upgradableClass.module == ModuleType::FirstShip &&
               definition->upgradableClass.type == UpgradableType::CaptainsCabin;
    });
}

Game::UI::ProgressBarSync* FindVoyageBar(engine::Engine& engine) {
    return FindShown<Game::UI::ProgressBarSync>(engine, [](const auto&) { return true; });
}

// Projects the eight corners of the cabin's collider box and takes the smallest upright rectangle
// round them. The result is empty when the cabin is inactive or when the camera, box collider or
// transform is missing.
std::optional<TutorialTarget> CabinTarget(const UpgradableView& cabin) {
    const engine::Camera* camera = engine::Camera::Main(cabin.GetEngine());
    if (!cabin.GetNode().ActiveInHierarchy() || camera == nullptr) {
        return std::nullopt;
    }
    const auto* box = cabin.GetNode().GetComponent<engine::BoxCollider>();
    const engine::Transform* transform = engine::Transform::Of(cabin.GetNode());
    if (box == nullptr || transform == nullptr) {
        return std::nullopt;
    }
    // Starting from the opposite extremes lets the first corner set both bounds.
    engine::Vec2 low(std::numeric_limits<float>::max());
    engine::Vec2 high(std::numeric_limits<float>::lowest());
    for (int corner = 0; corner < 8; ++corner) {
        // Each bit of the corner number picks a side on one axis. Corner 5 (binary 101) gives
        // (0.5, -0.5, 0.5); with centre (0, 1, 0) and size (2, 2, 2) that is the local point (1,
        // 0, 1).
        const engine::Vec3 sign((corner & 1) != 0 ? 0.5f : -0.5f, (corner & 2) != 0 ? 0.5f : -0.5f,
                                (corner & 4) != 0 ? 0.5f : -0.5f);
        const engine::Vec3 at =
            camera->WorldToScreenPoint(transform->TransformPoint(box->Center() + box->Size() * sign));
        // One such corner drops the whole target, since its projected position would distort the
        // rectangle.
        if (at.z <= 0) {
            return std::nullopt;  // behind the camera
        }
        low = glm::min(low, engine::Vec2(at));
        high = glm::max(high, engine::Vec2(at));
    }
    const engine::Rect box2d = engine::Rect::MinMax(low.x, low.y, high.x, high.y);
    return TutorialTarget{box2d, box2d};
}

std::optional<TutorialTarget> UpgradeButtonTarget(const Game::UI::UpgradeUIView& panel) {
    const engine::RectTransform* button =
        panel.upgradeButton ? engine::RectTransform::Of(panel.upgradeButton->GetNode()) : nullptr;
    // Both the button and its panel must be on show; either one missing gives no target.
    std::optional<engine::Rect> focus = ShownRect(button);
    std::optional<engine::Rect> whole = ShownRect(engine::RectTransform::Of(panel.GetNode()));
    if (!focus || !whole) {
        return std::nullopt;
    }
    return TutorialTarget{*focus, *whole};
}

std::optional<TutorialTarget> VoyageBarTarget(const Game::UI::ProgressBarSync& bar) {
    std::optional<engine::Rect> focus = ShownRect(engine::RectTransform::Of(bar.GetNode()));
    if (!focus) {
        return std::nullopt;
    }
    return TutorialTarget{*focus, *focus};
}

}  // namespace Game::Tutorial
