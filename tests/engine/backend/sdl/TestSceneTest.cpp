// The show scene end to end: built, run a few frames, captured to a PNG and
// read back at known places. With GALLEON_BACKEND_SCREENSHOT set, the capture
// also goes to that path (the backend_screenshot target writes the docs one).

#include <gtest/gtest.h>

#include <cstdlib>

#include "TestScene.h"
#include "backend/sdl/Window.h"
#include "render/Bitmap.h"
#include "support/TestEngine.h"

using namespace engine;

namespace {

// Each check samples a spot whose colour follows from the scene's layout. The samples come from
// the PNG read back from disk, so one run covers the drawing, the capture and the file's loading.
TEST(TestSceneTest, DrawsTheCubeTheTextAndTheHalfFilledBar_AndCapturesThem) {
    testing_support::TestEngine engine;
    sdl::WindowOptions options;
    options.width = backend_test::TestScene::Width;
    options.height = backend_test::TestScene::Height;
    options.maxFramesPerSecond = 0;
    // The sky is just this clear colour, which is why the sky check below expects 0.55 and 0.92
    // again.
    options.renderer.background = {0.55f, 0.75f, 0.92f, 1};
    auto window = sdl::Window::Open(*engine, options);
    ASSERT_NE(window, nullptr) << "no display: run the test under xvfb-run";
    engine.LoadScene(backend_test::TestScene::Build);
    for (int i = 0; i < 60; ++i) {  // a second of play: the spray is up
        window->RunFrame();
    }
    const auto file = engine.Folder() / "scene.png";
    ASSERT_TRUE(window->Capture(file));
    // An empty variable counts as unset, so no capture is tried with an empty path.
    if (const char* docs = std::getenv("GALLEON_BACKEND_SCREENSHOT"); docs != nullptr && *docs != '\0') {
        ASSERT_TRUE(window->Capture(docs));
    }
    const std::optional<Bitmap> shot = LoadPng(file);
    ASSERT_TRUE(shot);
    ASSERT_EQ(shot->width, backend_test::TestScene::Width);
    // The scene's constants count y from the bottom while the bitmap's rows count from the top: y
    // 0 reads row 359 of 360.
    auto at = [&](int x, int y) { return shot->ColorAt(x, shot->height - 1 - y); };
    using S = backend_test::TestScene;

    const Color sky = at(600, 340);
    EXPECT_NEAR(sky.r, 0.55f, 0.02f);
    EXPECT_NEAR(sky.b, 0.92f, 0.02f);

    const Color cube = at(S::CubeX, S::CubeY);
    EXPECT_GT(cube.r, 0.3f);
    // Compared as ratios, since lighting changes how bright the paint is but keeps red well ahead
    // of green and blue.
    EXPECT_GT(cube.r, cube.g * 1.5f);
    EXPECT_GT(cube.r, cube.b * 2.0f) << "the orange cube";

    const Color sea = at(40, 120);
    EXPECT_GT(sea.b, sea.r * 1.5f) << "water under the horizon";

    int lit = 0;
    // Scans 200 by 50 pixels, 10000 in all, and counts the nearly white ones, so the test does not
    // depend on the exact shape of the letters.
    for (int y = S::TitleBottom; y < S::TitleTop; ++y) {
        for (int x = S::TitleLeft; x < S::TitleLeft + 200; ++x) {
            const Color c = at(x, y);
            lit += c.r > 0.9f && c.g > 0.9f && c.b > 0.9f ? 1 : 0;
        }
    }
    EXPECT_GT(lit, 300) << "white letters of the title";

    const Color filled = at(S::BarLeft + S::BarWidth / 4, S::BarBottom + S::BarHeight / 2);
    EXPECT_NEAR(filled.r, 1.0f, 0.02f);
    EXPECT_NEAR(filled.g, 0.8f, 0.02f);
    const Color empty = at(S::BarLeft + S::BarWidth * 3 / 4, S::BarBottom + S::BarHeight / 2);
    EXPECT_LT(empty.r, 0.25f) << "the bar's dark back shows past the half";
    // The fill ends at 170 + 150 = 320, so x 318 must still be yellow and x 322 already dark.
    const Color justBefore = at(S::BarLeft + S::BarWidth / 2 - 2, S::BarBottom + 4);
    const Color justAfter = at(S::BarLeft + S::BarWidth / 2 + 2, S::BarBottom + 4);
    EXPECT_GT(justBefore.r, 0.9f);
    EXPECT_LT(justAfter.r, 0.25f);
}

}  // namespace
