// Painting: colours blend over what is there by coverage, paints vary across
// the picture, and the bytes come out in straight alpha.

#include <gtest/gtest.h>

#include "painter/Canvas.h"

namespace painter_test {

using namespace painter;

// The bytes are in the order red, green, blue, alpha. They are copied into ints so that a failed
// check prints numbers, not characters.
std::vector<int> PixelOf(const engine::Bitmap& image, int x, int y) {
    const uint8_t* p = image.At(x, y);
    return {p[0], p[1], p[2], p[3]};
}

// The red rectangle ends at x = 3.5, the centre of pixel 3, so that pixel is half covered. It
// becomes the mean of red and blue, rounded down: (255 + 81) / 2 = 168, 130 / 2 = 65, 254 / 2 =
// 127. Alpha stays full because the blue beneath is opaque.
TEST(CanvasTest, HalfCoveredEdge_BlendsOverWhatIsBeneath) {
    Canvas canvas(8, 4);
    canvas.Fill(RoundedRect({0, 0}, {8, 4}, 0), Hex("#5182FE"));
    canvas.Fill(RoundedRect({0, 0}, {3.5f, 4}, 0), Hex("#FF0000"));
    const engine::Bitmap image = canvas.ToBitmap();
    EXPECT_EQ(PixelOf(image, 1, 1), (std::vector<int>{255, 0, 0, 255}));
    EXPECT_EQ(PixelOf(image, 3, 1), (std::vector<int>{168, 65, 127, 255}));
    EXPECT_EQ(PixelOf(image, 6, 1), (std::vector<int>{0x51, 0x82, 0xFE, 255}));
}

// Colour multiplied by alpha would come out near half, 0xF6 as about 123, so this fails if the
// bitmap is not turned back into straight alpha.
TEST(CanvasTest, TranslucentPaintOnNothing_KeepsItsColourAndItsAlpha) {
    Canvas canvas(4, 4);
    canvas.Fill(RoundedRect({0, 0}, {4, 4}, 0), Hex("#F6C44080"));
    EXPECT_EQ(PixelOf(canvas.ToBitmap(), 2, 2), (std::vector<int>{0xF6, 0xC4, 0x40, 0x80}));
}

TEST(CanvasTest, Gradients_RunFromColourToColour) {
    const Paint linear = Linear({0, 0}, Hex("#000000"), {10, 0}, Hex("#FFFFFF"));
    const Paint radial = Radial({0, 0}, 10, Hex("#FFFFFF"), Hex("#000000"));
    // The points before and beyond each gradient show that the end colours continue: x = -5 stays
    // black and x = 20 stays white. The radial paint runs from white at its centre to black at
    // radius 10. Only red is compared, as the colours are greys.
    struct Case {
        const Paint& paint;
        Vec2 at;
        float red;
    } cases[] = {{linear, {-5, 0}, 0.0f}, {linear, {5, 3}, 0.5f}, {linear, {20, 0}, 1.0f},
                 {radial, {0, 0}, 1.0f},  {radial, {0, 5}, 0.5f}, {radial, {30, 0}, 0.0f}};
    for (const Case& c : cases) {
        EXPECT_NEAR(c.paint(c.at).r, c.red, 1e-5f) << c.at.x << "," << c.at.y;
    }
}

// The square moves from 0..20 to 10..30. Pixel 20 lies deep inside and is fully dark, while pixel
// 30 sits on the edge. Pixels 5 and 35 are about 5 outside and must be exactly 0, so the blur has
// to end within that distance.
TEST(CanvasTest, Shadow_IsSoftAroundTheMovedEdge) {
    Canvas canvas(40, 20);
    canvas.Shadow(RoundedRect({0, 0}, {20, 20}, 0), {10, 0}, 4, Hex("#000000"));
    EXPECT_EQ(canvas.At(5, 10).a, 0.0f) << "moved away from here";
    EXPECT_NEAR(canvas.At(20, 10).a, 1.0f, 1e-3f);
    EXPECT_NEAR(canvas.At(30, 10).a, 0.5f, 0.1f) << "half dark on the moved edge";
    EXPECT_EQ(canvas.At(35, 10).a, 0.0f);
}

}  // namespace painter_test
