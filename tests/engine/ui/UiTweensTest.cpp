/*
 * Runs tweens of position, scale, opacity, colour and slider value against the manual clock and
 * samples them before, during and after their time. Midpoints are compared loosely because time
 * advances in whole frames, while end values must be exact. The tests also cover delays,
 * completion callbacks and a target that is destroyed halfway.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "ui/UiTweens.h"

namespace ui_test {
namespace {

using tween::Ease;

// The order matters: both references are looked up on the node made by the first member.
struct UiTweensTest : UiFixture {
    Node& node = AddImage(*canvasNode, "Window", {0, 0, 100, 100});
    RectTransform& rect = *node.GetComponent<RectTransform>();
    Image& image = *node.GetComponent<Image>();
};

TEST_F(UiTweensTest, AnchoredMoveTo_StartsFromWhereTheRectangleIsWhenItsDelayEnds) {
    tween::AnchoredMoveTo(rect, {100, 50}, 1).SetEase(Ease::Linear).SetDelay(0.5f);
    engine->StepSeconds(0.25);
    EXPECT_EQ(rect.AnchoredPosition(), Vec2(0, 0));
    rect.SetAnchoredPosition({20, 10});  // moved while the tween waits
    // One second has now passed, half of it spent on the delay. Halfway from (20, 10) to (100, 50)
    // is (60, 30); a start captured at creation would give (50, 25).
    engine->StepSeconds(0.75);
    EXPECT_NEAR(rect.AnchoredPosition().x, 60, 0.01f);
    EXPECT_NEAR(rect.AnchoredPosition().y, 30, 0.01f);
    engine->StepSeconds(0.6);
    EXPECT_EQ(rect.AnchoredPosition(), Vec2(100, 50));
}

TEST_F(UiTweensTest, ScaleTo_WithOutBackOvershootsThenLandsExactly_AndStopsQuietlyWithItsNode) {
    rect.SetLocalScale({0, 0, 0});
    bool done = false;
    tween::ScaleTo(rect, {1, 1, 0}, 0.35f).SetEase(Ease::OutBack).OnComplete([&] { done = true; });
    float largest = 0;
    // Stops at completion; the bound of 30 frames keeps a tween that never ends from hanging the
    // test.
    for (int frame = 0; frame < 30 && !done; ++frame) {
        engine->Step();
        largest = std::max(largest, rect.LocalScale().x);
    }
    EXPECT_TRUE(done);
    EXPECT_GT(largest, 1.05f);
    EXPECT_EQ(rect.LocalScale(), Vec3(1, 1, 0));

    bool second = false;
    tween::ScaleTo(rect, {0, 0, 0}, 0.35f).OnComplete([&] { second = true; });
    engine->Step();
    // This ends the life of rect as well, so nothing below may touch it. The tween must drop its
    // callback instead of completing.
    node.Destroy();
    engine->StepSeconds(1);
    EXPECT_FALSE(second);
}

TEST_F(UiTweensTest, FadeTo_MovesAGroupsOpacity_AndAGraphicsAlphaAlone) {
    auto& group = node.AddComponent<CanvasGroup>();
    int completions = 0;
    tween::FadeTo(group, 0, 1.25f).SetDelay(0.5f).OnComplete([&] { ++completions; });
    engine->StepSeconds(0.45);
    EXPECT_EQ(group.Alpha(), 1.0f);
    // At 1.1 seconds the fade is 0.6 into its 1.25. One more second passes the end at 1.75.
    engine->StepSeconds(0.65);
    EXPECT_GT(group.Alpha(), 0.0f);
    EXPECT_LT(group.Alpha(), 1.0f);
    engine->StepSeconds(1);
    EXPECT_EQ(group.Alpha(), 0.0f);
    EXPECT_EQ(completions, 1);

    // Distinct channel values make any change to red, green or blue visible.
    image.SetColor({0.2f, 0.4f, 0.6f, 1});
    tween::FadeTo(image, 0.5f, 0.5f);
    engine->StepSeconds(1);
    EXPECT_EQ(image.GetColor(), (Color{0.2f, 0.4f, 0.6f, 0.5f}));
}

TEST_F(UiTweensTest, ColorTo_BlendsEveryChannel) {
    image.SetColor({0, 0, 0, 0});
    tween::ColorTo(image, {1, 0.5f, 0.25f, 1}, 1).SetEase(Ease::Linear);
    engine->StepSeconds(0.5);
    const Color half = image.GetColor();
    EXPECT_NEAR(half.r, 0.5f, 0.01f);
    EXPECT_NEAR(half.g, 0.25f, 0.01f);
    EXPECT_NEAR(half.b, 0.125f, 0.01f);
    EXPECT_NEAR(half.a, 0.5f, 0.01f);
    engine->StepSeconds(0.6);
    EXPECT_EQ(image.GetColor(), (Color{1, 0.5f, 0.25f, 1}));
}

TEST_F(UiTweensTest, ValueTo_MovesASliderThroughItsChangeEvent) {
    Slider& slider = node.AddComponent<Slider>();
    // Raised before the tween starts, so that the target of 5 lies within the slider's range.
    slider.SetMaxValue(5);
    std::vector<float> seen;
    Connection c = slider.OnValueChanged([&](float v) { seen.push_back(v); });
    tween::ValueTo(slider, 5, 0.5f);
    engine->StepSeconds(1);
    EXPECT_EQ(slider.Value(), 5);
    // An assertion that stops the test, since back() on an empty vector is undefined. It also
    // shows that the value passed through intermediate steps.
    ASSERT_GT(seen.size(), 5u);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_EQ(seen.back(), 5);
}

}  // namespace
}  // namespace ui_test
