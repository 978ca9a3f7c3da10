#pragma once
// The ship's two views in miniature, in the game scene of WorldFixture:
//
//   Ship          ShipUpgradeView, ShipMorphView, CameraSwitchManager
//     Form1..3    the forms (Cover1..3 under each: the switch's covers)
//     Morph1, 2   the transformation objects, hidden
//     Group1..3   the upgrade groups, hidden, one upgradable object each
//     Cloud       the morph's cover, hidden
//   Side          the side camera's root (Camera, with Close beside it:
//                 the close-up camera, off, its local pose the close-up's)
//   Strategy      the strategy camera's root (Camera)
//                 (every camera looks at the ship)
//   Flying        the switch camera, off
//   Button        the switch button with its label
//
// The switch starts in the overview, as a new component would.

#include <memory>
#include <string>
#include <vector>

#include "WorldFixture.h"
#include "game/world/CameraSwitchManager.h"
#include "game/world/CoverFade.h"
#include "game/world/ShipMorphView.h"
#include "game/world/ShipUpgradeView.h"
#include "scene3d/Material.h"
#include "ui/RectTransform.h"

namespace world_test {

struct ShipViewsFixture : WorldFixture {
    Game::ShipUpgradeView* ship = nullptr;
    Game::ShipMorphView* morph = nullptr;
    Game::CameraSwitchManager* views = nullptr;
    engine::Camera* side = nullptr;
    engine::Camera* close = nullptr;
    engine::Camera* strategy = nullptr;
    engine::Camera* flying = nullptr;
    std::shared_ptr<engine::Material> cloudMaterial = engine::Material::Make("Cloud");
    std::shared_ptr<engine::Material> coverMaterial = engine::Material::Make("Cover");

    static engine::Camera& AddCamera(engine::Node& parent, const char* name, engine::Vec3 at, float fov) {
        engine::Node& node = parent.AddChild(name);
        engine::Transform::Ensure(node).SetLocalPosition(at);
        engine::Transform::Ensure(node).LookAt({0, 0, 0});
        auto& camera = node.AddComponent<engine::Camera>();
        camera.SetFieldOfView(fov);
        return camera;
    }

    void BootShip(int shipLevel) {
        const char* modules[] = {"FirstShip", "SecondShip", "ThirdShip"};
        for (int i = 0; i < 3; ++i) {
            Write({.path = "Cabin" + std::to_string(i + 1), .module = modules[i]});
        }
        WriteSave({0, 0, 0}, shipLevel);
        Boot([&](engine::Node& world) {
            engine::Node& node = world.AddChild("Ship");
            engine::Transform::Ensure(node);
            ship = &node.AddComponent<Game::ShipUpgradeView>();
            morph = &node.AddComponent<Game::ShipMorphView>();
            views = &node.AddComponent<Game::CameraSwitchManager>();
            for (int i = 1; i <= 3; ++i) {
                engine::Node& form = node.AddChild("Form" + std::to_string(i));
                ship->ships.emplace_back(&form);
                engine::Node& cover = form.AddChild("Cover" + std::to_string(i));
                cover.AddComponent<engine::BoxCollider>(engine::Vec3(4), engine::Vec3(0, 1, 0));
                views->capObjects.emplace_back(&cover);
                engine::Node& group = node.AddChild("Group" + std::to_string(i));
                group.SetActive(false);
                ship->upgradableViews.emplace_back(&group);
                AddObject(group, "Cabin", Load("Cabin" + std::to_string(i)), {0, 0, 0}, {2});
                views->captainsRoomsUpgradable.push_back(Load("Cabin" + std::to_string(i)));
            }
            morph->stage1 = ship->ships[0];
            morph->stage2 = ship->ships[1];
            morph->stage3 = ship->ships[2];
            for (int i = 1; i <= 2; ++i) {
                engine::Node& transformation = node.AddChild("Morph" + std::to_string(i));
                transformation.SetActive(false);
                (i == 1 ? morph->morph1 : morph->morph2) = transformation;
            }
            engine::Node& cloud = node.AddChild("Cloud");
            cloud.SetActive(false);
            morph->capObjects.emplace_back(&cloud);
            cloudMaterial->SetColor(Game::CoverColor, {1, 1, 1, 0});
            morph->capMaterial = cloudMaterial;

            engine::Node& sideRoot = world.AddChild("Side");
            engine::Transform::Ensure(sideRoot);
            side = &AddCamera(sideRoot, "Camera", {0, 10, -20}, 50);
            close = &AddCamera(sideRoot, "Close", {2, 4, -8}, 30);
            close->SetEnabled(false);
            morph->sideCamera = side;
            morph->switchCamera = close;
            engine::Node& strategyRoot = world.AddChild("Strategy");
            engine::Transform::Ensure(strategyRoot);
            strategy = &AddCamera(strategyRoot, "Camera", {0, 40, -60}, 45);
            flying = &AddCamera(world, "Flying", {0, 0, 0}, 60);

            engine::Node& button = world.AddChild("Button");
            button.AddComponent<engine::RectTransform>();
            auto& image = button.AddComponent<engine::Image>();
            auto& pressable = button.AddComponent<engine::Button>();
            pressable.SetTargetGraphic(&image);
            engine::Node& label = button.AddChild("Label");
            label.AddComponent<engine::RectTransform>();
            views->switchText = label.AddComponent<engine::Text>();
            views->switchButton = pressable;
            views->greenButton = "Green";
            views->redButton = "Red";
            views->upgradeFinger = world.AddChild("Finger");
            views->strategyCameraRoot = strategyRoot;
            views->sideCameraRoot = sideRoot;
            views->switchCamera = flying;
            views->capMaterial = coverMaterial;
        });
    }

    float CloudAlpha() const { return cloudMaterial->GetColor(Game::CoverColor).a; }
    float CoverAlpha() const { return coverMaterial->GetColor(Game::CoverColor).a; }
    // Seconds from now, to the frame (1/60 s) that reaches them.
    void Until(double start, double seconds) { Seconds(start + seconds - Now()); }
};

}  // namespace world_test
