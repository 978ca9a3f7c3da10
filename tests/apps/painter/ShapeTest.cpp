// The coverage the shapes give single pixels: full inside, none outside and
// a half where the edge runs through the pixel's centre.

#include <gtest/gtest.h>

#include "painter/Lettering.h"
#include "painter/Picture.h"
#include "painter/Shape.h"

namespace painter_test {

using namespace painter;

// x and y are pixel indices, and the pixel's centre lies half a unit further on: pixel 7 is judged
// at 7.5. The shapes themselves use continuous coordinates, which explains the .5 in many of the
// cases.
struct CoverageCase {
    const char* name;
    Shape shape;
    int x, y;
    float expected;
};

TEST(ShapeTest, CoverageOfPixels_InsideOutsideAndOnTheEdge) {
    const Shape square = RoundedRect({2, 2}, {7.5f, 7.5f}, 0);
    // The square's corner at (7.5, 7.5) is the centre of pixel (7, 7) and still gives 0.5, not a
    // quarter: coverage comes from the distance to the edge, not from the exact area. A quarter
    // turn about (10, 10) swings the bar from the right to downwards, as y grows down, so pixel
    // (9, 15) is inside. Mirroring at x = 10 takes 0..5 to 15..20, which holds pixel 17.
    const CoverageCase cases[] = {
        {"square inside", square, 4, 4, 1.0f},
        {"square outside", square, 9, 4, 0.0f},
        {"square edge through the centre", square, 7, 4, 0.5f},
        {"square corner pixel", square, 7, 7, 0.5f},
        {"rounded corner cut away", RoundedRect({0, 0}, {20, 20}, 8), 0, 0, 0.0f},
        {"circle centre", Circle({10, 10}, 4), 9, 9, 1.0f},
        {"circle edge", Circle({10.5f, 10.5f}, 4), 14, 10, 0.5f},
        {"circle beyond", Circle({10, 10}, 4), 15, 10, 0.0f},
        {"triangle inside", Polygon({{0, 0}, {20, 0}, {0, 20}}), 3, 3, 1.0f},
        {"triangle past its slope", Polygon({{0, 0}, {20, 0}, {0, 20}}), 15, 15, 0.0f},
        {"triangle edge", Polygon({{0, 0}, {10.5f, 0}, {10.5f, 20}}), 10, 5, 0.5f},
        {"ring band", Ring({10, 10}, 6, 2), 16, 9, 1.0f},
        {"ring hole", Ring({10, 10}, 6, 2), 9, 9, 0.0f},
        {"hole cut from a square", Subtract(RoundedRect({0, 0}, {20, 20}, 0), Circle({10, 10}, 3)), 9, 9,
         0.0f},
        {"square beside the hole", Subtract(RoundedRect({0, 0}, {20, 20}, 0), Circle({10, 10}, 3)), 2, 2,
         1.0f},
        {"segment", Segment({2, 10.5f}, {18, 10.5f}, 1), 10, 10, 1.0f},
        {"segment side", Segment({2, 10}, {18, 10}, 1), 10, 10, 0.5f},
        {"turned a quarter", Rotated(RoundedRect({10, 9}, {20, 11}, 0), {10, 10}, 90), 9, 15, 1.0f},
        {"turned away from", Rotated(RoundedRect({10, 9}, {20, 11}, 0), {10, 10}, 90), 15, 9, 0.0f},
        {"grown", Grow(Circle({10, 10}, 4), 2), 14, 9, 1.0f},
        {"outline off its band", Outline(Circle({10, 10}, 6), 2), 10, 10, 0.0f},
        {"mirrored", Mirrored(RoundedRect({0, 0}, {5, 5}, 0), 10), 17, 2, 1.0f},
    };
    for (const CoverageCase& c : cases) {
        // The small tolerance leaves room for rounding in the distances, yet keeps 0, 0.5 and 1
        // well apart.
        EXPECT_NEAR(Coverage(c.shape, c.x, c.y), c.expected, 0.02f) << c.name;
    }
}

TEST(ShapeTest, Lettering_CoversTheGlyphs_AndDistancesGrowAwayFromThem) {
    auto supplies = Supplies::Load();
    // Must stop the test here, since the next line dereferences supplies to reach the label face.
    ASSERT_TRUE(supplies);
    const Shape bar = Lettering(*supplies->labelFace, "I", 40, {50, 50}, 12);
    // The stroke of an I stands in the middle of its inked box.
    EXPECT_EQ(Coverage(bar, 50, 50), 1.0f);
    EXPECT_EQ(Coverage(bar, 50, 10), 0.0f);
    // Distances are positive outside the glyph and negative inside. The two points lie 4 apart on
    // a level line to the right of the stroke, so the distance must grow by about 4. A field that
    // only told inside from outside would pass the coverage checks but fail this one.
    const float near = bar.distance({57, 50.5f});
    const float far = bar.distance({61, 50.5f});
    EXPECT_GT(near, 0.5f);
    EXPECT_NEAR(far - near, 4.0f, 0.5f) << "distances outside follow the pixels";
    EXPECT_LT(bar.distance({50.5f, 50.5f}), -1.0f);
}

}  // namespace painter_test
