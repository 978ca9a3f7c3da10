/*
 * Checks Evaluate against curve values worked out by hand, then the properties that tweens lean
 * on: exact ends, clamping outside 0 to 1, and the overshoot of the back curves. The value cases
 * run as one parameterized test, so a new point on a curve needs just one more EaseCase.
 */
#include "tween/Ease.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine::tween;

namespace {

struct EaseCase {
    Ease ease;
    float t;
    float expected;  // worked out by hand from the curve's formula
};

class EaseValues : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseValues, MatchHandComputedCurve) {
    const EaseCase& c = GetParam();
    EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f);
}

// InOutCubic mirrors about its middle: 4 * 0.25^3 = 0.0625 at 0.25, and 1 - 0.0625 = 0.9375 at
// 0.75.
INSTANTIATE_TEST_SUITE_P(
    Curves, EaseValues,
    ::testing::Values(EaseCase{Ease::Linear, 0.3f, 0.3f}, EaseCase{Ease::InQuad, 0.5f, 0.25f},
                      EaseCase{Ease::InQuad, 0.2f, 0.04f}, EaseCase{Ease::OutQuad, 0.5f, 0.75f},
                      EaseCase{Ease::OutQuad, 0.2f, 0.36f}, EaseCase{Ease::InOutCubic, 0.25f, 0.0625f},
                      EaseCase{Ease::InOutCubic, 0.5f, 0.5f}, EaseCase{Ease::InOutCubic, 0.75f, 0.9375f},
                      // 2.70158 * 0.125 - 1.70158 * 0.25
                      EaseCase{Ease::InBack, 0.5f, -0.0876975f},
                      // 1 + 2.70158 * (-0.125) + 1.70158 * 0.25
                      EaseCase{Ease::OutBack, 0.5f, 1.0876975f}, EaseCase{Ease::OutBack, 0.8f, 1.0464506f}));

TEST(EaseTest, EveryCurveStartsAtZeroEndsAtOneExactlyAndClampsOutside) {
    for (Ease ease :
         {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutCubic, Ease::InBack, Ease::OutBack}) {
        // Compared without tolerance, because a tween has to land on its end value exactly.
        EXPECT_EQ(Evaluate(ease, 0.0f), 0.0f);
        EXPECT_EQ(Evaluate(ease, 1.0f), 1.0f);
        EXPECT_EQ(Evaluate(ease, -2.0f), 0.0f);
        EXPECT_EQ(Evaluate(ease, 3.0f), 1.0f);
    }
    EXPECT_EQ(DefaultEase, Ease::OutQuad);
}

TEST(EaseTest, BackCurvesLeaveTheUnitRangeOnTheirSide) {
    float lowest = 0, highest = 0;
    for (int i = 1; i < 100; ++i) {
        // Samples 0.01 to 0.99, where InBack dips below 0 and OutBack rises above 1.
        lowest = std::min(lowest, Evaluate(Ease::InBack, static_cast<float>(i) / 100.0f));
        highest = std::max(highest, Evaluate(Ease::OutBack, static_cast<float>(i) / 100.0f));
    }
    // The standard overshoot of 1.70158 peaks about 10% beyond the range.
    EXPECT_NEAR(lowest, -0.1f, 0.002f);
    EXPECT_NEAR(highest, 1.1f, 0.002f);
}

}  // namespace
