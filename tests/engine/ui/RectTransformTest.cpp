/*
 * Checks how a rectangle's anchors, pivot, position, size delta and scale turn into screen pixels,
 * and back again. Expected values are worked out by hand, mostly inside a parent with a known
 * corner, so that each number can be traced. Other tests cover the canvas scale factor, on a live
 * canvas and as a plain calculation, and a rectangle that has no parent rectangle. Results are
 * read straight after the setters without running a frame, so the geometry has to be current
 * whenever it is asked for.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "scene3d/Screen.h"
#include "ui/CanvasScaler.h"

namespace ui_test {
namespace {

using RectTransformTest = UiFixture;

// Allows a thousandth of a unit, since anchor fractions and scale factors leave rounding errors
// that an exact comparison would reject.
void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

// The size is the parent's size times the anchor span, plus sizeDelta. The pivot sits at
// anchoredPosition from the anchor point.
struct PlacementCase {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect screen;  // hand-computed inside a 400 x 200 parent whose lower left is at (100, 300)
};

TEST_F(RectTransformTest, Placement_FollowsAnchorsPivotPositionAndSizeDelta) {
    // In the centred case the anchor is at (300, 400), so the pivot is at (310, 395) and the
    // corner at (310 - 25, 395 - 15) = (285, 380). In the stretched case the size is 400 - 20 by
    // 200 - 40, centred, which leaves margins of 10 and 20.
    const PlacementCase cases[] = {
        {"stretch with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {110, 320, 380, 160}},
        {"centred fixed size",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {10, -5},
         {50, 30},
         {285, 380, 50, 30}},
        {"top-right corner, pivot there", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {50, 30}, {440, 460, 50, 30}},
        {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 5}, {0, 20}, {100, 305, 400, 20}},
        {"left half, pivot left", {0, 0}, {0.5f, 1}, {0, 0.5f}, {0, 0}, {0, 0}, {100, 300, 200, 200}},
    };
    Node& parent = AddRect(*canvasNode, "Parent", {100, 300, 400, 200});
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform& rect = RequireRect(parent.AddChild(c.name));
        rect.SetAnchors(c.anchorMin, c.anchorMax);
        rect.SetPivot(c.pivot);
        rect.SetAnchoredPosition(c.anchoredPosition);
        rect.SetSizeDelta(c.sizeDelta);
        ExpectRect(rect.ScreenRect(), c.screen);
        // The local rectangle is measured from the pivot, so its corner is minus the pivot's share
        // of the size: (-25, -15) for the centred case.
        const Rect local = rect.GetRect();
        EXPECT_NEAR(local.x, -c.pivot.x * c.screen.width, 1e-3f);
        EXPECT_NEAR(local.y, -c.pivot.y * c.screen.height, 1e-3f);
        // The pivot, in the parent's space (whose origin is its own lower-left pivot).
        const Vec3 pivotInParent = rect.LocalPosition();
        // For the centred case this is 285 - 100 + 25 = 210 and 380 - 300 + 15 = 95.
        EXPECT_NEAR(pivotInParent.x, c.screen.x - 100 + c.pivot.x * c.screen.width, 1e-3f);
        EXPECT_NEAR(pivotInParent.y, c.screen.y - 300 + c.pivot.y * c.screen.height, 1e-3f);
    }
}

TEST_F(RectTransformTest, ScaleAppliesAroundThePivot_AndCombinesDownTheTree) {
    Node& parent = AddRect(*canvasNode, "Parent", {100, 100, 200, 200});
    RectTransform& parentRect = *parent.GetComponent<RectTransform>();
    parentRect.SetPivot({0.5f, 0.5f});
    parentRect.SetAnchoredPosition({200, 200});  // pivot at (200, 200), corners (100..300)
    // Doubling around (200, 200) pushes the edges from 100 away to 200 away on each side, hence 0
    // to 400.
    parentRect.SetLocalScale({2, 2, 1});
    ExpectRect(parentRect.ScreenRect(), {0, 0, 400, 400});

    Node& child = AddRect(parent, "Child", {10, 20, 30, 40});
    RectTransform& childRect = *child.GetComponent<RectTransform>();
    // The child's corner is scaled by the parent alone, (10, 20) * 2 = (20, 40). Its size takes
    // both scales: 30 * 2 * 0.5 = 30 and 40 * 2 = 80.
    childRect.SetLocalScale({0.5f, 1, 1});
    ExpectRect(childRect.ScreenRect(), {20, 40, 30, 80});
    EXPECT_EQ(childRect.WorldScale(), Vec3(1, 2, 1));

    // A zero scale must collapse the child to zero width and not yield NaN, which would fail the
    // comparison.
    parentRect.SetLocalScale({0, 0, 0});
    EXPECT_EQ(childRect.ScreenRect().width, 0.0f);
}

TEST_F(RectTransformTest, WorldPosition_IsScreenPixelsOnAnOverlay_AndSettingItRoundTrips) {
    Node& parent = AddRect(*canvasNode, "Parent", {100, 100, 200, 200});
    // The parent scales around its lower-left pivot, so the child's pivot lands at 100 + 2 * 10 =
    // 120 on both axes.
    parent.GetComponent<RectTransform>()->SetLocalScale({2, 2, 1});
    Node& child = AddRect(parent, "Child", {10, 10, 20, 20});
    RectTransform& rect = *child.GetComponent<RectTransform>();
    EXPECT_EQ(rect.WorldPosition(), Vec3(120, 120, 0));

    // The pivot moves by (-20, -50) pixels, which the parent's scale turns into (-10, -25) units
    // from the old (10, 10).
    rect.SetWorldPosition({100, 70, 0});
    EXPECT_EQ(rect.WorldPosition(), Vec3(100, 70, 0));
    // 20 and 50 pixels at scale 2 are 10 and 25 units.
    EXPECT_EQ(rect.AnchoredPosition(), Vec2(0, -15));

    Vec2 local;
    // The point is (10, 20) pixels from the pivot, and the scale of 2 halves that to (5, 10).
    ASSERT_TRUE(rect.ScreenToLocal({110, 90}, local));
    EXPECT_EQ(local, Vec2(5, 10));
}

TEST_F(RectTransformTest, SetSizeWithCurrentAnchors_KeepsStretchedAnchors) {
    Node& parent = AddRect(*canvasNode, "Parent", {0, 0, 400, 200});
    RectTransform& rect = RequireRect(parent.AddChild("Child"));
    rect.SetAnchors({0.25f, 0}, {0.75f, 1});
    // The anchors span half of 400 and all of 200, that is 200 x 200. The size delta makes up the
    // difference: 300 - 200 = 100 and 50 - 200 = -150.
    rect.SetSize({300, 50});
    EXPECT_EQ(rect.Size(), Vec2(300, 50));
    EXPECT_EQ(rect.SizeDelta(), Vec2(100, -150));
    EXPECT_EQ(rect.AnchorMin(), Vec2(0.25f, 0));
}

TEST_F(RectTransformTest, RootCanvas_CoversTheScreenAtTheScalersFactor) {
    Screen& screen = engine->Extension<Screen>();
    auto& scaler = canvasNode->AddComponent<CanvasScaler>();
    // 1080 / 540 and 1920 / 960 both give 2, so the result doesn't depend on how width and height
    // are blended.
    scaler.SetReferenceResolution({540, 960});
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 2.0f);
    EXPECT_EQ(canvas->GetRectTransform().Size(), Vec2(540, 960));

    RectTransform& full = RequireRect(canvasNode->AddChild("Full"));
    full.SetAnchors({0, 0}, {1, 1});
    full.SetSizeDelta({0, 0});
    ExpectRect(full.ScreenRect(), {0, 0, 1080, 1920});
    Node& corner = AddRect(*canvasNode, "Corner", {10, 20, 50, 50});
    ExpectRect(corner.GetComponent<RectTransform>()->ScreenRect(), {20, 40, 100, 100});

    // A panel anchored to the safe area's fractions covers exactly the safe area.
    screen.SetSize(1125, 2436);
    // The new screen has another shape than the reference, so the scale factor is no longer 2.
    // Anchors are fractions of the canvas, and with a zero size delta the factor cancels out.
    screen.SetSafeArea({0, 102, 1125, 2202});
    const Rect safe = screen.SafeArea();
    full.SetAnchors({safe.x / 1125, safe.y / 2436}, {safe.xMax() / 1125, safe.yMax() / 2436});
    ExpectRect(full.ScreenRect(), safe);
}

struct ScaleCase {
    CanvasScaler::Mode mode;
    Vec2 screen, reference;
    float match, expected;
};

// With ratios 2 and 0.5 and an even match, the logarithms cancel and give 1, where a linear mean
// would give 1.25. A match of 0 takes the width's ratio, 1 the height's. A screen without width
// falls back to 1.
TEST(CanvasScalerTest, ScaleFactor_BlendsWidthAndHeightInLogSpace) {
    const ScaleCase cases[] = {
        {CanvasScaler::Mode::ScaleWithScreenSize, {2160, 3840}, {1080, 1920}, 0, 2},
        {CanvasScaler::Mode::ScaleWithScreenSize, {1080, 960}, {1080, 1920}, 1, 0.5f},
        {CanvasScaler::Mode::ScaleWithScreenSize, {1080, 960}, {1080, 1920}, 0, 1},
        {CanvasScaler::Mode::ScaleWithScreenSize, {2160, 960}, {1080, 1920}, 0.5f, 1},
        {CanvasScaler::Mode::ScaleWithScreenSize, {0, 960}, {1080, 1920}, 0.5f, 1},
        {CanvasScaler::Mode::ConstantPixelSize, {2160, 960}, {1080, 1920}, 0.5f, 1.5f},
    };
    for (const ScaleCase& c : cases) {
        CanvasScaler scaler;
        scaler.SetMode(c.mode);
        // Set in every case, so the screen-size cases also show that their mode ignores it.
        scaler.SetConstantScale(1.5f);
        scaler.SetReferenceResolution(c.reference);
        scaler.SetMatchWidthOrHeight(c.match);
        EXPECT_NEAR(scaler.ScaleFactorFor(c.screen), c.expected, 1e-5f) << c.screen.x << "x" << c.screen.y;
    }
}

// With no parent rectangle, the size delta is the whole size and the position counts from the
// origin.
TEST_F(RectTransformTest, RectangleWithoutParentRectangle_IsPlacedAtTheParentsOrigin) {
    Node& plain = scene->CreateRoot("Plain");
    RectTransform& rect = RequireRect(plain);
    rect.SetAnchoredPosition({30, 40});
    rect.SetSizeDelta({10, 20});
    rect.SetPivot({0, 0});
    ExpectRect(rect.ScreenRect(), {30, 40, 10, 20});
    EXPECT_EQ(rect.GetCanvas(), nullptr);
}

}  // namespace
}  // namespace ui_test
