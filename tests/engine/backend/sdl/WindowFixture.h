#pragma once
// A shown 320 x 240 window on an engine with a manual clock, so frames are
// timed by count; the tests read the screen back with ReadScreen.

#include <gtest/gtest.h>

#include <memory>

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

// Channels within tolerance of a colour in 0..255.
::testing::AssertionResult PixelIs(const engine::Bitmap& image, int x, int yFromBottom, int r, int g, int b,
                                   int tolerance = 6);

}  // namespace backend_test
