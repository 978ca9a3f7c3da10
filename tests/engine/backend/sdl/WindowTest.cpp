/*
 * Tests of a real window: its size, what it draws, what it captures, and how opening fails without
 * a display. The fixture's tests start with an open, settled window, set a background or an
 * overlay, run one frame and read the screen back. The display test opens its own windows instead,
 * because it changes the environment that opening depends on and must put it back afterwards.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "WindowFixture.h"
#include "core/Log.h"
#include "rawinput/Input.h"
#include "scene3d/Screen.h"

using namespace engine;
using backend_test::PixelIs;
using backend_test::WindowTest;

namespace {

TEST_F(WindowTest, Opens_WithTheScreenAtTheDrawableSize) {
    EXPECT_TRUE(window->HasWindow());
    EXPECT_EQ(window->Width(), Width);
    EXPECT_EQ(window->Height(), Height);
    Screen& screen = engine->Extension<Screen>();
    EXPECT_EQ(screen.Width(), Width);
    EXPECT_EQ(screen.Height(), Height);
    EXPECT_EQ(screen.SafeArea(), (Rect{0, 0, Width, Height}));
    EXPECT_EQ(screen.DeviceModel(), "Desktop");
}

TEST_F(WindowTest, DrawsTheBackground_AndOverlaysInPixelsFromTheLowerLeft) {
    window->GetRenderer().SetBackground({1, 0, 0, 1});
    // The connection is kept in a variable because dropping it would end the link before the frame
    // is drawn.
    Connection overlay = window->GetRenderer().OnOverlay([](Painter2D& painter) {
        // The numbers are x, y, width and height: blue covers x 10 to 40 and y 20 to 60, green x
        // 20 to 50 and y 30 to 70.
        painter.Fill({10, 20, 30, 40}, {0, 0, 1, 1});
        painter.Fill({20, 30, 30, 40}, {0, 1, 0, 0.5f});  // half over the blue
    });
    window->RunFrame();
    Bitmap screen = window->ReadScreen();
    ASSERT_EQ(screen.width, Width);
    ASSERT_EQ(screen.height, Height);
    EXPECT_TRUE(PixelIs(screen, 5, 5, 255, 0, 0));
    EXPECT_TRUE(PixelIs(screen, 12, 22, 0, 0, 255));
    EXPECT_TRUE(PixelIs(screen, 25, 35, 0, 128, 128));  // green at half over blue
    EXPECT_TRUE(PixelIs(screen, 45, 65, 128, 128, 0));  // green at half over red
    // The last blue pixel at its upper right corner, still under the green; (51, 71) below lies
    // just past the green's own corner and shows bare red.
    EXPECT_TRUE(PixelIs(screen, 39, 59, 0, 128, 128));
    EXPECT_TRUE(PixelIs(screen, 51, 71, 255, 0, 0));
}

TEST_F(WindowTest, Capture_WritesThePictureOnScreen) {
    window->GetRenderer().SetBackground({0, 0.5f, 1, 1});
    Connection overlay = window->GetRenderer().OnOverlay([](Painter2D& painter) {
        painter.Fill({0, 0, 16, 8}, {1, 1, 1, 1});
    });
    window->RunFrame();
    const auto file = engine.Folder() / "shot.png";
    ASSERT_TRUE(window->Capture(file));
    std::optional<Bitmap> written = LoadPng(file);
    ASSERT_TRUE(written);
    // Byte for byte, since PNG loses nothing; the two colour checks then show that the picture is
    // not merely the same but right.
    EXPECT_EQ(written->rgba, window->ReadScreen().rgba);
    EXPECT_TRUE(PixelIs(*written, 2, 2, 255, 255, 255));
    EXPECT_TRUE(PixelIs(*written, 100, 100, 0, 128, 255));

    ASSERT_TRUE(window->Capture(engine.Folder() / "new" / "folder" / "shot.png"));  // folders made
    CaptureLog log;
    // The path treats an existing file as a folder, which cannot be created, so the capture must
    // return false and log an error.
    EXPECT_FALSE(window->Capture(file / "under-a-file.png"));
    EXPECT_FALSE(log.Texts(LogLevel::Error).empty());
}

}  // namespace

namespace {

// Puts an environment variable back as it was.
class EnvironmentGuard {
  public:
    // The value is copied before unsetenv, as the pointer from getenv need not stay valid once the
    // environment changes.
    explicit EnvironmentGuard(const char* name) : _name(name) {
        if (const char* value = std::getenv(name)) {
            _value = value;
        }
        unsetenv(name);
    }
    ~EnvironmentGuard() {
        if (_value) {
            setenv(_name, _value->c_str(), 1);
        }
    }

  private:
    // Only the pointer is kept, so the name must outlive the guard, as a string literal does.
    const char* _name;
    std::optional<std::string> _value;
};

TEST(DisplayTest, WithoutADisplay_NoWindowOpens_AndTheReasonIsLogged) {
    ASSERT_TRUE(sdl::DisplayAvailable()) << "run under xvfb-run";
    testing_support::TestEngine engine;
    {
        // Both variables are cleared, since either could lead to a display. The guards end with
        // this block, before the last check asks for the display again.
        EnvironmentGuard display("DISPLAY");
        EnvironmentGuard wayland("WAYLAND_DISPLAY");
        EXPECT_FALSE(sdl::DisplayAvailable());
        CaptureLog log;
        EXPECT_EQ(sdl::Window::Open(*engine), nullptr);
        EXPECT_TRUE(log.ContainsPart("Cannot open a window: no display"));
        // A display that is not there: SDL falls back to its offscreen driver, which shows nothing.
        setenv("DISPLAY", ":987", 1);
        EXPECT_FALSE(sdl::DisplayAvailable());
        EXPECT_EQ(sdl::Window::Open(*engine), nullptr);
    }
    EXPECT_TRUE(sdl::DisplayAvailable());
}

}  // namespace
