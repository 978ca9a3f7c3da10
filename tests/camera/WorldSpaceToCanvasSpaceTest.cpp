/*
 * Checks where a canvas element lands when it is tied to a world point. The tests turn a chosen
 * pixel back into a world point, hand it to the placement component and read the element's
 * position, so the expected values are plain pixels on an overlay canvas. Placement happens as
 * soon as a point or object is set and again on later frames. Offsets, screen borders and the
 * canvas mode then change the result, and a lacking camera or canvas leaves the element untouched.
 */
#include <gtest/gtest.h>

#include "camera/WorldSpaceToCanvasSpace.h"
#include "core/Node.h"
#include "core/Scene.h"
#include "scene3d/Camera.h"
#include "scene3d/Transform.h"
#include "support/TestEngine.h"
#include "ui/Canvas.h"
#include "ui/RectTransform.h"

namespace camera_test {
namespace {

using Core::Camera::Borders;
using Core::Camera::WorldSpaceToCanvasSpace;

// An overlay canvas on the 1080 x 1920 headless screen (canvas units are
// pixels) with one 200 x 100 element, and a main camera looking along +Z.
struct PlacementFixture : ::testing::Test {
    testing_support::TestEngine engine;
    engine::Node* world = nullptr;
    engine::Camera* camera = nullptr;
    engine::Canvas* canvas = nullptr;
    engine::RectTransform* element = nullptr;
    WorldSpaceToCanvasSpace* placement = nullptr;

    PlacementFixture() {
        engine.LoadScene([this](engine::Scene& scene) {
            world = &scene.CreateRoot("World");
            engine::Node& cameraNode = world->AddChild("Camera");
            engine::Transform::Ensure(cameraNode);
            camera = &cameraNode.AddComponent<engine::Camera>();
            // The placement is given no camera of its own here and relies on this one being the
            // main camera.
            camera->SetMain(true);
            engine::Node& canvasNode = scene.CreateRoot("Canvas");
            canvas = &canvasNode.AddComponent<engine::Canvas>();
            engine::Node& marker = canvasNode.AddChild("Marker");
            element = &engine::RequireRect(marker);
            element->SetSizeDelta({200, 100});
            placement = &marker.AddComponent<WorldSpaceToCanvasSpace>();
        });
    }

    // The world point 10 units in front of the camera that shows at a pixel.
    engine::Vec3 WorldAt(engine::Vec2 screen) const {
        // Uses the fixture's camera directly, so it also works in a test where that camera is no
        // longer the main one. The depth of 10 does not matter on an overlay canvas, since the
        // point projects back to the same pixel.
        return camera->ScreenToWorldPoint({screen.x, screen.y, 10});
    }
    engine::Vec2 Placed() const { return engine::Vec2(element->WorldPosition()); }
};

TEST_F(PlacementFixture, Overlay_ProjectedPointPlusOffset) {
    // The offset is added after projection, in canvas units: (100, 50) becomes (100, 70).
    placement->offset = {0, 20};
    placement->setWorldPosition(WorldAt({100, 50}));
    EXPECT_NEAR(Placed().x, 100, 1e-2);
    EXPECT_NEAR(Placed().y, 70, 1e-2);
    EXPECT_EQ(element->WorldPosition().z, 0.0f);
}

TEST_F(PlacementFixture, FollowingAnObject_PlacesAtOnceAndEveryFrame) {
    engine::Node& ship = world->AddChild("Ship");
    engine::Transform& shipPose = engine::Transform::Ensure(ship);
    shipPose.SetPosition(WorldAt({300, 400}));
    placement->setFollowWorldObject(&ship);
    EXPECT_NEAR(glm::distance(Placed(), engine::Vec2(300, 400)), 0.0f, 1e-2);  // no frame needed

    // Moving the object alone does not move the element; the next frame reads the new position.
    shipPose.SetPosition(WorldAt({700, 900}));
    engine->Step();
    EXPECT_NEAR(glm::distance(Placed(), engine::Vec2(700, 900)), 0.0f, 1e-2);
    placement->setFollowWorldObject(nullptr);
    // With nothing to follow, the position falls back to the stored world position.
    EXPECT_EQ(placement->_followPosition(), placement->worldPosition());
}

TEST_F(PlacementFixture, WithoutACamera_TheElementStaysWhereItIs_UntilOneIsSet) {
    element->SetAnchoredPosition({12, 34});
    // Without a main camera neither the setter nor a frame may move the element. The world point
    // is still remembered, so setting a camera later places it without a second call.
    camera->SetMain(false);
    placement->setWorldPosition(WorldAt({500, 500}));
    EXPECT_EQ(element->AnchoredPosition(), engine::Vec2(12, 34));
    engine->Step();
    EXPECT_EQ(element->AnchoredPosition(), engine::Vec2(12, 34));
    placement->setCamera(camera);
    engine->Step();
    EXPECT_NEAR(Placed().x, 500, 1e-2);

    // This element has a camera but no canvas above it, so it also keeps its anchored position.
    engine::Node& loose = world->AddChild("NoCanvas");
    engine::RequireRect(loose).SetAnchoredPosition({7, 8});
    loose.AddComponent<WorldSpaceToCanvasSpace>().setWorldPosition(WorldAt({500, 500}));
    EXPECT_EQ(engine::RequireRect(loose).AnchoredPosition(), engine::Vec2(7, 8));
}

// One border rule: where the point projects to and where the element's pivot must end up. With
// wholeRect the full rectangle has to fit inside the edge, otherwise only the pivot point does.
struct BorderCase {
    const char* name;
    Borders borders;
    float margin;
    bool wholeRect;
    float width;  // of the element (height 100, pivot at its centre)
    engine::Vec2 projected;
    engine::Vec2 placed;
};

void PrintTo(const BorderCase& c, std::ostream* os) {
    *os << c.name;
}

// Starts each case from a new scene, so borders and sizes set by one case do not reach the next.
class BorderRules : public PlacementFixture, public ::testing::WithParamInterface<BorderCase> {};

TEST_P(BorderRules, KeepTheElementInsideTheChosenEdges) {
    const BorderCase& c = GetParam();
    // Size and rules are set before the world position, because setting the position places the
    // element at once with the values then in force.
    element->SetSizeDelta({c.width, 100});
    placement->borders = c.borders;
    placement->bordersOffset = c.margin;
    placement->applyBorderToSize = c.wholeRect;
    placement->setWorldPosition(WorldAt(c.projected));
    EXPECT_NEAR(Placed().x, c.placed.x, 1e-2);
    EXPECT_NEAR(Placed().y, c.placed.y, 1e-2);
}

// The centred pivot makes half the size count. At the right edge 1080 - 100 = 980, and at the
// bottom 50 + 5 = 55. The 1200 wide element is first pushed right to 600 by the left edge and then
// back to 1080 - 600 = 480.
INSTANTIATE_TEST_SUITE_P(
    Cases, BorderRules,
    ::testing::Values(
        BorderCase{"LeftPointPastTheMargin", Borders::Left, 10, false, 200, {-40, 500}, {10, 500}},
        BorderCase{"RightWholeRectAtTheEdge", Borders::Right, 0, true, 200, {1050, 500}, {980, 500}},
        BorderCase{"RightWholeRectInside", Borders::Right, 0, true, 200, {900, 500}, {900, 500}},
        BorderCase{"BottomWholeRect", Borders::Bottom, 5, true, 200, {300, 20}, {300, 55}},
        BorderCase{"TopPoint", Borders::Top, 10, false, 200, {300, 1950}, {300, 1910}},
        BorderCase{"NoneLeavesTheProjection", Borders::None, 10, true, 200, {-40, -40}, {-40, -40}},
        // Wider than the screen: both edges apply, the later (right) wins.
        BorderCase{
            "LeftAndRightTooWide", Borders::Left | Borders::Right, 0, true, 1200, {540, 500}, {480, 500}},
        BorderCase{
            "BottomThenTopPoint", Borders::Bottom | Borders::Top, 10, false, 200, {300, -5}, {300, 10}}));

TEST(RectTransformToScreenSpace, SizeTimesWorldScale_FromThePositionLessSizeTimesPivot) {
    testing_support::TestEngine engine;
    engine::RectTransform* rect = nullptr;
    engine.LoadScene([&](engine::Scene& scene) {
        engine::Node& canvasNode = scene.CreateRoot("Canvas");
        canvasNode.AddComponent<engine::Canvas>();
        engine::Node& node = canvasNode.AddChild("Element");
        rect = &engine::RequireRect(node);
        rect->SetSizeDelta({200, 100});
        rect->SetPivot({0.25f, 0.5f});
        rect->SetLocalScale({2, 2, 1});
    });
    rect->SetWorldPosition({300, 400, 0});
    // Scaled by 2 the size is 400 x 200. The corner is the position less the pivot's share: 300 -
    // 0.25 * 400 = 200 and 400 - 0.5 * 200 = 300.
    EXPECT_EQ(WorldSpaceToCanvasSpace::RectTransformToScreenSpace(*rect), (engine::Rect{200, 300, 400, 200}));
}

TEST_F(PlacementFixture, CameraCanvas_CarriesTheScreenPointOntoTheParentsPlane) {
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    canvas->SetCamera(camera);
    canvas->SetPlaneDistance(100);
    placement->offset = {1, 2};
    // A point on the camera's axis projects to x = 0 and y = 0 in the world, so the offset alone
    // decides the result of (1, 2).
    placement->setWorldPosition(WorldAt({540, 960}));  // the screen's centre: on the axis
    const engine::Vec3 placed = element->WorldPosition();
    EXPECT_NEAR(placed.x, 1, 1e-3);
    EXPECT_NEAR(placed.y, 2, 1e-3);
    EXPECT_EQ(placed.z, 0.0f);
}

}  // namespace
}  // namespace camera_test
