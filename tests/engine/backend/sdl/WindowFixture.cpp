/*
 * Helpers that let tests draw frames and judge the pixels that come out. Settle runs a few frames
 * on the fixture's window, while DrawShowScene builds an engine and window of its own and hands
 * back only the picture and the context version. Compare and PixelIs then work on such pictures
 * alone, without a window.
 */
#include "WindowFixture.h"

#include <SDL.h>

#include <algorithm>
#include <cassert>
#include <cstdlib>
#include <string>

#include "TestScene.h"

namespace backend_test {

// The delay is real time, as the window system sends its events on its own schedule; each frame
// after it can then take in what has arrived.
void WindowTest::Settle() {
    for (int i = 0; i < 3; ++i) {
        SDL_Delay(20);
        window->RunFrame();
    }
}

std::optional<ShowSceneShot> DrawShowScene(engine::sdl::WindowOptions options, int frames) {
    // Declared before the window, so the window is destroyed first, while its engine still exists.
    testing_support::TestEngine engine;
    options.width = TestScene::Width;
    options.height = TestScene::Height;
    options.maxFramesPerSecond = 0;
    options.vsync = false;
    options.renderer.background = {0.55f, 0.75f, 0.92f, 1};
    auto window = engine::sdl::Window::Open(*engine, std::move(options));
    if (!window) {
        return std::nullopt;
    }
    engine.LoadScene(TestScene::Build);
    for (int i = 0; i < frames; ++i) {
        window->RunFrame();
    }
    return ShowSceneShot{window->ReadScreen(), window->GetRenderer().ContextVersion()};
}

PictureDifference Compare(const engine::Bitmap& a, const engine::Bitmap& b) {
    // The loop below walks both pictures by the size of a, so b must hold as many bytes.
    assert(a.rgba.size() == b.rgba.size() && "pictures of one size are compared");
    PictureDifference difference;
    for (size_t i = 0; i < a.rgba.size(); ++i) {
        // Widened to int so that 10 - 250 gives -240 and then 240, with no wrap. Alpha bytes are
        // compared like the colours.
        const int channel = std::abs(int(a.rgba[i]) - int(b.rgba[i]));
        difference.worst = std::max(difference.worst, channel);
        difference.differing += channel > 0 ? 1 : 0;
    }
    return difference;
}

::testing::AssertionResult PixelIs(const engine::Bitmap& image, int x, int yFromBottom, int r, int g, int b,
                                   int tolerance) {
    // Row 0 is the top, so the height from the bottom is flipped before the bounds check, which
    // must come before the pixel is read.
    const int y = image.height - 1 - yFromBottom;
    if (x < 0 || y < 0 || x >= image.width || y >= image.height) {
        return ::testing::AssertionFailure() << "(" << x << ", " << yFromBottom << ") is outside the image";
    }
    const uint8_t* p = image.At(x, y);
    if (std::abs(p[0] - r) <= tolerance && std::abs(p[1] - g) <= tolerance &&
        std::abs(p[2] - b) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "pixel (" << x << ", " << yFromBottom << ") is " << int(p[0]) << "," << int(p[1]) << ","
           << int(p[2]) << ", expected " << r << "," << g << "," << b;
}

}  // namespace backend_test
