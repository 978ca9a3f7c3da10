#include <gtest/gtest.h>

#include <cmath>

#include "UiFixture.h"
#include "scene3d/Camera.h"
#include "scene3d/Transform.h"

namespace ui_test {
namespace {

// A perspective camera at the origin looking along +Z, 60 degrees high, on
// the 1080 x 1920 screen: at depth d the screen is 2 d tan 30 high, and a
// pixel is that over 1920.
struct CanvasModesTest : UiFixture {
    Camera& camera = scene->CreateRoot("Camera").AddComponent<Camera>();
    const float tan30 = std::tan(glm::radians(30.0f));

    static void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-3f) {
        EXPECT_NEAR(actual.x, expected.x, tolerance);
        EXPECT_NEAR(actual.y, expected.y, tolerance);
        EXPECT_NEAR(actual.z, expected.z, tolerance);
    }
};

TEST_F(CanvasModesTest, CameraCanvas_FillsAPlaneInFrontOfTheCamera_WithScreenPixelsAsCanvasSpace) {
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetPlaneDistance(100);
    Node& centre = AddImage(*canvasNode, "Centre", {540, 960, 0, 0});
    Node& top = AddImage(*canvasNode, "Top", {540, 1920, 0, 0});
    RectTransform& centreRect = *centre.GetComponent<RectTransform>();
    EXPECT_EQ(centreRect.WorldPosition(), Vec3(540, 960, 0)) << "without a camera it is an overlay";

    canvas->SetCamera(&camera);
    ExpectNear(centreRect.WorldPosition(), {0, 0, 100});
    ExpectNear(top.GetComponent<RectTransform>()->WorldPosition(), {0, 100 * tan30, 100});
    // The screen rectangle and the hit test stay in pixels.
    EXPECT_EQ(centreRect.ScreenRect(), (Rect{540, 960, 0, 0}));
    Node& button = AddImage(*canvasNode, "Button", {100, 100, 50, 50});
    EXPECT_EQ(Events().TopmostElementAt({120, 120}), &button);

    // A world point on the plane lands on the pixel that shows it.
    centreRect.SetWorldPosition({0, -100 * tan30, 100});
    EXPECT_NEAR(centreRect.ScreenRect().x, 540, 1e-2f);
    EXPECT_NEAR(centreRect.ScreenRect().y, 0, 1e-2f);
}

TEST_F(CanvasModesTest, WorldCanvas_IsPlacedInItsParentsSpace_AndHitThroughTheMainCamera) {
    // A 200 x 100 canvas at a hundredth of a unit per canvas unit: 2 x 1 units,
    // ten units in front of the camera.
    Node& holder = scene->CreateRoot("Holder");
    Transform::Ensure(holder).SetLocalPosition({0, 0, 10});
    Node& worldNode = holder.AddChild("WorldCanvas");
    auto& world = worldNode.AddComponent<Canvas>();
    world.SetRenderMode(RenderMode::WorldSpace);
    worldNode.AddComponent<CanvasHitTester>();
    RectTransform& root = *worldNode.GetComponent<RectTransform>();
    root.SetSizeDelta({200, 100});
    root.SetLocalScale({0.01f, 0.01f, 0.01f});
    RectTransform& panel = RequireRect(worldNode.AddChild("Panel"));
    panel.SetAnchors({0, 0}, {1, 1});
    panel.SetSizeDelta({0, 0});
    panel.GetNode().AddComponent<Image>();

    ExpectNear(panel.WorldPosition(), {0, 0, 10});
    EXPECT_EQ(Events().TopmostElementAt({540, 960}), nullptr) << "no camera sees it yet";
    Vec2 local;
    EXPECT_FALSE(panel.ScreenToLocal({540, 960}, local));

    camera.SetMain(true);
    const float pixelsPerUnit = 960 / (10 * tan30);
    const Rect screen = panel.ScreenRect();
    EXPECT_NEAR(screen.x, 540 - pixelsPerUnit, 0.05f);
    EXPECT_NEAR(screen.width, 2 * pixelsPerUnit, 0.05f);
    EXPECT_NEAR(screen.y, 960 - 0.5f * pixelsPerUnit, 0.05f);
    EXPECT_NEAR(screen.height, pixelsPerUnit, 0.05f);

    EXPECT_EQ(Events().TopmostElementAt({540, 960}), &panel.GetNode());
    EXPECT_EQ(Events().TopmostElementAt({540 + 0.9f * pixelsPerUnit, 960}), &panel.GetNode());
    EXPECT_EQ(Events().TopmostElementAt({540 + 1.1f * pixelsPerUnit, 960}), nullptr);
    ASSERT_TRUE(panel.ScreenToLocal({540 + 0.5f * pixelsPerUnit, 960}, local));
    EXPECT_NEAR(local.x, 50, 1e-2f);
    EXPECT_NEAR(local.y, 0, 1e-2f);

    // Moving the holder moves the canvas with it.
    Transform::Of(holder)->SetLocalPosition({1, 0, 10});
    ExpectNear(panel.WorldPosition(), {1, 0, 10});
    EXPECT_EQ(Events().TopmostElementAt({540 - 0.5f * pixelsPerUnit, 960}), nullptr);
}

}  // namespace
}  // namespace ui_test
