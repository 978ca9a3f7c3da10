#pragma once
// A shown 320 x 240 window on an engine with a manual clock, so frames are
// timed by count; the tests read the screen back with ReadScreen.

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "backend/sdl/Window.h"
#include "render/Bitmap.h"
#include "support/TestEngine.h"

namespace backend_test {

class WindowTest : public ::testing::Test {
  protected:
    static constexpr int Width = 320;
    static constexpr int Height = 240;

    void SetUp() override { Open(engine::sdl::WindowOptions{}); }

    void Open(engine::sdl::WindowOptions options) {
        window.reset();
        options.width = Width;
        options.height = Height;
        options.maxFramesPerSecond = 0;
        options.vsync = false;
        window = engine::sdl::Window::Open(*engine, std::move(options));
        ASSERT_NE(window, nullptr) << "no display: run the test under xvfb-run";
        Settle();
    }
    // Lets the events of the window's opening (exposure, focus, the pointer
    // found inside it) pass, so a test's own events come last.
    void Settle();
    void TearDown() override { window.reset(); }

    testing_support::TestEngine engine;
    std::unique_ptr<engine::sdl::Window> window;
};

// The show scene after some frames on a fresh engine (manual clock, seeded
// spray) in a window of its size over its sky, read back; null when no
// window opens with these options.
struct ShowSceneShot {
    engine::Bitmap picture;
    std::string contextVersion;
};
std::optional<ShowSceneShot> DrawShowScene(engine::sdl::WindowOptions options, int frames);

// How two pictures of one size differ: the largest channel difference in
// steps of 255 and how many channels differ at all.
struct PictureDifference {
    int worst = 0;
    size_t differing = 0;
};
PictureDifference Compare(const engine::Bitmap& a, const engine::Bitmap& b);

// Channels within tolerance of a colour in 0..255.
::testing::AssertionResult PixelIs(const engine::Bitmap& image, int x, int yFromBottom, int r, int g, int b,
                                   int tolerance = 6);

}  // namespace backend_test
