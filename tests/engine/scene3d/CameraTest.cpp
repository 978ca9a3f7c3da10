/*
 * Checks a camera's conversions between world, viewport and screen against values worked out by
 * hand, in perspective and orthographic projection. One camera pitched at the ground serves as the
 * shared setup, rebuilt for each test, so a changed projection or screen size does not carry over.
 * Later tests tie the matrices to the same points, then cover how aspect and pixel area follow the
 * screen and which camera counts as the main one.
 */
#include "scene3d/Camera.h"

#include <gtest/gtest.h>

#include "../math/MathExpect.h"
#include "core/Scene.h"
#include "scene3d/Screen.h"
#include "scene3d/Transform.h"
#include "support/TestEngine.h"

using namespace engine;
using math_test::Near;

namespace {

// A camera 10 up and 10 back, pitched 45 degrees down at the origin, on the
// default 1080 x 1920 screen (aspect 0.5625), field of view 60.
struct CameraTest : ::testing::Test {
    testing_support::TestEngine engine;
    Scene* scene = nullptr;
    Camera* camera = nullptr;
    // The plane y = 0. The camera's forward ray meets it at the origin, 14.1421 units away, the
    // square root of 10² + 10².
    const Plane ground = Plane::FromNormalAndPoint({0, 1, 0}, {0, 0, 0});

    CameraTest() {
        scene = &engine.LoadScene([this](Scene& s) {
            Node& node = s.CreateRoot("Camera");
            node.AddComponent<Transform>(Vec3(0, 10, -10), Euler(45, 0, 0));
            camera = &node.AddComponent<Camera>();
        });
    }
};

// The name becomes part of the test's name, so it must be unique and hold only letters, digits or
// underscores.
struct GroundCase {
    const char* name;
    bool orthographic;
    Vec2 screen;
    Vec3 ground;  // worked out by hand
};

class ScreenToGround : public CameraTest, public ::testing::WithParamInterface<GroundCase> {};

TEST_P(ScreenToGround, MapsToTheHandComputedGroundPoint) {
    const GroundCase& c = GetParam();
    camera->SetOrthographic(c.orthographic);
    const auto point = camera->ScreenPointToPlane(c.screen, ground);
    // A ray may miss the plane and give no point, so stop here before the value is used.
    ASSERT_TRUE(point.has_value());
    EXPECT_TRUE(Near(*point, c.ground, 1e-3f));
    // And back: the ground point projects onto the same pixel.
    const Vec3 screen = camera->WorldToScreenPoint(*point);
    EXPECT_NEAR(screen.x, c.screen.x, 1e-2f);
    EXPECT_NEAR(screen.y, c.screen.y, 1e-2f);
}

// The distances in the perspective notes are counted from the camera at z = -10: 37.3205 ahead is
// z = 27.3205, and 2.6795 ahead is z = -7.3205. For the orthographic top, the ray starts at y
// 13.5355, z -6.4645 and falls as fast as it advances, reaching the ground at z = 7.0711.
INSTANTIATE_TEST_SUITE_P(
    Pitched45, ScreenToGround,
    ::testing::Values(
        // The screen centre looks along the camera's forward, 45 degrees down.
        GroundCase{"PerspectiveCentre", false, {540, 960}, {0, 0, 0}},
        // The top edge is 30 degrees higher: 15 below the horizon, 10 / tan 15 ahead.
        GroundCase{"PerspectiveTop", false, {540, 1920}, {0, 0, 27.3205f}},
        // The bottom edge is 75 degrees down: 10 / tan 75 ahead.
        GroundCase{"PerspectiveBottom", false, {540, 0}, {0, 0, -7.3205f}},
        GroundCase{"OrthographicCentre", true, {540, 960}, {0, 0, 0}},
        // 5 units up the camera's up (0, .7071, .7071), then along forward to the ground.
        GroundCase{"OrthographicTop", true, {540, 1920}, {0, 0, 7.0711f}},
        // Half the width is 5 * 0.5625 = 2.8125 units to the right.
        GroundCase{"OrthographicRight", true, {1080, 960}, {2.8125f, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CameraTest, WorldToViewportAndScreenPoints) {
    // The third component is the depth along the camera's forward, not the straight distance; in
    // the middle of the view the two agree.
    const Vec3 centre = camera->WorldToViewportPoint({0, 0, 0});
    EXPECT_TRUE(Near(centre, {0.5f, 0.5f, 14.1421f}));
    // 2 units right at depth 14.1421: half-width there is 14.1421 * tan 30 * 0.5625 = 4.5927.
    const Vec3 right = camera->WorldToScreenPoint({2, 0, 0});
    EXPECT_NEAR(right.x, 1080 * (0.5f + 0.5f * 2 / 4.5927f), 0.05f);
    EXPECT_NEAR(right.y, 960, 1e-2f);
    EXPECT_LT(camera->WorldToViewportPoint({0, 20, -20}).z, 0.0f);  // behind
    // Only x and y scale with the screen, 0.25 * 1080 = 270 and 0.75 * 1920 = 1440; the depth
    // passes through.
    EXPECT_TRUE(Near(camera->ViewportToScreenPoint({0.25f, 0.75f, 3}), {270, 1440, 3}));
    EXPECT_TRUE(Near(camera->ScreenToViewportPoint({270, 1440, 3}), {0.25f, 0.75f, 3}));
    camera->SetOrthographic(true);
    // The half height of 5 units covers 960 pixels, so one unit is 192 pixels at any depth.
    EXPECT_NEAR(camera->WorldToScreenPoint({1, 0, 0}).x, 540 + 192, 1e-2f);
}

TEST_F(CameraTest, ScreenToWorldAtADepthInvertsWorldToScreen) {
    for (bool orthographic : {false, true}) {
        camera->SetOrthographic(orthographic);
        const Vec3 world{3, -2, 7};
        // The depth kept in z is what makes the way back possible, since a pixel alone stands for
        // a whole ray. For this point it is (12 + 17) * 0.7071 = 20.506.
        const Vec3 screen = camera->WorldToScreenPoint(world);
        EXPECT_TRUE(Near(camera->ScreenToWorldPoint(screen), world, 1e-3f)) << orthographic;
        EXPECT_TRUE(Near(camera->ViewportToWorldPoint(camera->WorldToViewportPoint(world)), world, 1e-3f));
    }
}

TEST_F(CameraTest, RaysStartOnTheNearPlane) {
    camera->SetNearClipPlane(1);
    const Ray ray = camera->ScreenPointToRay({540, 960});
    // With the near plane at 1, the origin is the camera's position plus one unit of forward, not
    // the position itself.
    EXPECT_TRUE(Near(ray.origin, Vec3(0, 10, -10) + Vec3(0, -0.70710678f, 0.70710678f)));
    EXPECT_TRUE(Near(ray.direction, {0, -0.70710678f, 0.70710678f}));
    EXPECT_TRUE(Near(camera->ViewportPointToRay({0.5f, 0.5f}).direction, ray.direction));
    // Looking away from the ground: no point.
    EXPECT_FALSE(camera->ScreenPointToPlane({540, 960}, Plane::FromNormalAndPoint({0, 1, 0}, {0, 20, 0})));
}

TEST_F(CameraTest, MatricesAgreeWithTheProjection) {
    for (bool orthographic : {false, true}) {
        camera->SetOrthographic(orthographic);
        const Vec3 top = *camera->ScreenPointToPlane({540, 1920}, ground);
        // A point seen at the middle of the top edge must land at x = 0, y = 1 after dividing by
        // w, so the matrices agree with the ray code.
        const Vec4 clip = camera->ProjectionMatrix() * camera->WorldToCameraMatrix() * Vec4(top, 1);
        EXPECT_NEAR(clip.x / clip.w, 0.0f, 1e-4f);
        EXPECT_NEAR(clip.y / clip.w, 1.0f, 1e-4f);
        // Camera space looks along +Z, so the near plane is at a positive z, and it maps to depth
        // -1.
        const Vec4 nearCentre = camera->ProjectionMatrix() * Vec4(0, 0, camera->NearClipPlane(), 1);
        EXPECT_NEAR(nearCentre.z / nearCentre.w, -1.0f, 1e-4f);
    }
}

TEST_F(CameraTest, AspectAndPixelRectFollowTheScreenUnlessSet) {
    EXPECT_FLOAT_EQ(camera->Aspect(), 1080.0f / 1920.0f);
    // The camera has no aspect of its own yet, so the new size takes effect without touching the
    // camera.
    engine->Extension<Screen>().SetSize(1920, 1080);
    EXPECT_FLOAT_EQ(camera->Aspect(), 1920.0f / 1080.0f);
    EXPECT_NEAR(camera->WorldToScreenPoint({0, 0, 0}).x, 960, 1e-2f);
    // The right half of a 1920 x 1080 screen starts at x = 960 and is 960 wide, so the view's
    // middle moves to 960 + 480 = 1440.
    camera->SetViewportRect({0.5f, 0, 0.5f, 1});
    EXPECT_EQ(camera->PixelRect(), (Rect{960, 0, 960, 1080}));
    EXPECT_FLOAT_EQ(camera->Aspect(), 960.0f / 1080.0f);
    EXPECT_NEAR(camera->WorldToScreenPoint({0, 0, 0}).x, 1440, 1e-2f);
    // A set aspect overrides the one from the pixel area until it is reset.
    camera->SetAspect(2);
    EXPECT_EQ(camera->Aspect(), 2.0f);
    camera->ResetAspect();
    EXPECT_FLOAT_EQ(camera->Aspect(), 960.0f / 1080.0f);
    camera->SetFieldOfView(500);
    // The angle is clamped to stay below 180 degrees, where the tangent of half the angle has no
    // finite value.
    EXPECT_EQ(camera->FieldOfView(), 179.0f);
}

TEST_F(CameraTest, MainIsTheFirstEnabledMarkedCamera) {
    // The fixture's camera is enabled but was never marked, so it does not count as main, though
    // AllCameras lists it below.
    EXPECT_EQ(Camera::Main(*engine), nullptr);
    Camera& second = scene->CreateRoot("Second").AddComponent<Camera>();
    Camera& third = scene->CreateRoot("Third").AddComponent<Camera>();
    second.SetMain(true);
    third.SetMain(true);
    EXPECT_EQ(Camera::Main(*engine), &second);
    second.SetEnabled(false);
    EXPECT_EQ(Camera::Main(*engine), &third);
    // An inactive node rules its camera out just as a disabled component does, from both Main and
    // AllCameras.
    third.GetNode().SetActive(false);
    EXPECT_EQ(Camera::Main(*engine), nullptr);
    EXPECT_EQ(Camera::AllCameras(*engine), (std::vector<Camera*>{camera}));
    second.SetEnabled(true);
    EXPECT_EQ(Camera::AllCameras(*engine), (std::vector<Camera*>{camera, &second}));
    second.GetNode().Destroy();
    // The step lets the destruction take effect. The reference second must not be used after it.
    engine->Step();
    EXPECT_EQ(Camera::Main(*engine), nullptr);
    // A camera without a Transform looks from the origin along +Z.
    Camera& bare = scene->CreateRoot("Bare").AddComponent<Camera>();
    EXPECT_TRUE(Near(bare.ScreenPointToRay({540, 960}).direction, Axis::Forward));
}

}  // namespace
