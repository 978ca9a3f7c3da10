// The show scene drawn through an OpenGL ES 3.0 context, as phones have,
// against the same frame drawn through the desktop's OpenGL 3.3: one set of
// shaders, one picture.
//
// Tolerance: here both contexts are Mesa's llvmpipe with 32-bit floats, but
// the two GLSL dialects are compiled apart and may round a last bit
// differently, which moves a channel that sits on a rounding boundary by one
// step of 255. So every channel may differ by at most 2 steps, and at most
// 1 channel in 1,000 may differ at all. What goes wrong on ES alone (a shader
// that does not compile, a texture setting ES lacks, a uniform not found)
// changes whole regions by tens of steps.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "WindowFixture.h"
#include "backend/sdl/Window.h"
#include "core/Log.h"

using namespace engine;

namespace {

// The show scene's 30th frame through an API.
std::optional<backend_test::ShowSceneShot> ShowSceneThrough(sdl::GraphicsApi api) {
    sdl::WindowOptions options;
    options.api = api;
    return backend_test::DrawShowScene(std::move(options), 30);
}

TEST(GlesTest, ShowScene_ThroughEs_IsTheDesktopPicture) {
    CaptureLog log;
    const auto desktop = ShowSceneThrough(sdl::GraphicsApi::OpenGl);
    ASSERT_TRUE(desktop) << "no display: run the test under xvfb-run";
    const auto es = ShowSceneThrough(sdl::GraphicsApi::OpenGlEs);
    ASSERT_TRUE(es) << "no OpenGL ES 3.0 context from Mesa";
    EXPECT_TRUE(log.Texts(LogLevel::Error).empty()) << log.Texts(LogLevel::Error).front();
    EXPECT_EQ(es->contextVersion.rfind("OpenGL ES 3.", 0), 0u) << es->contextVersion;
    EXPECT_EQ(desktop->contextVersion.find("OpenGL ES"), std::string::npos) << desktop->contextVersion;
    ASSERT_EQ(es->picture.width, desktop->picture.width);
    ASSERT_EQ(es->picture.height, desktop->picture.height);

    const backend_test::PictureDifference difference = backend_test::Compare(es->picture, desktop->picture);
    const size_t channels = es->picture.rgba.size();
    EXPECT_LE(difference.worst, 2);
    EXPECT_LE(difference.differing, channels / 1000)
        << difference.differing << " channels of " << channels << " differ";
}

}  // namespace
