// The interface kept as a picture between frames against the same frame drawn
// straight onto the scene: the show scene has letters with soft edges, a
// translucent outline drawn four times over itself and a translucent bar over
// moving water, so a picture blended over the scene as anything but
// premultiplied colour (or from the wrong place, or stale) moves whole
// regions by tens of steps.
//
// Tolerance: both ways round to 8 bits after every blend, but at different
// points (the kept picture stores colour times coverage, then blends once
// over the scene), so where translucent things lie over each other a channel
// may land up to two steps of 255 away; opaque pixels are exact. Measured: 2
// steps at worst, 2,528 of 921,600 channels differing.

#include <gtest/gtest.h>

#include <optional>

#include "WindowFixture.h"
#include "backend/sdl/Window.h"

using namespace engine;

namespace {

// The 30th frame: the interface was drawn on the first and kept since.
std::optional<backend_test::ShowSceneShot> ShowScene(bool keepInterface) {
    sdl::WindowOptions options;
    options.renderer.keepInterface = keepInterface;
    options.renderer.keepInterfaceFromTriangles = 0;  // its 144 would be drawn straight
    return backend_test::DrawShowScene(std::move(options), 30);
}

TEST(InterfaceLayerTest, KeptPicture_OverTheScene_IsThePictureDrawnStraight) {
    const auto kept = ShowScene(true);
    ASSERT_TRUE(kept) << "no display: run the test under xvfb-run";
    const auto straight = ShowScene(false);
    ASSERT_TRUE(straight);
    const backend_test::PictureDifference difference =
        backend_test::Compare(kept->picture, straight->picture);
    const size_t channels = kept->picture.rgba.size();
    EXPECT_LE(difference.worst, 2);
    EXPECT_LE(difference.differing, channels / 100)
        << difference.differing << " channels of " << channels << " differ";
}

}  // namespace
