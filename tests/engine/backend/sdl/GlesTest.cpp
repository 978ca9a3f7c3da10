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

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

#include "TestScene.h"
#include "backend/sdl/Window.h"
#include "core/Log.h"
#include "render/Bitmap.h"
#include "support/TestEngine.h"

using namespace engine;

namespace {

struct Drawn {
    Bitmap picture;
    std::string version;
};

// The show scene's 30th frame on a fresh engine (manual clock, seeded spray).
std::optional<Drawn> ShowSceneThrough(sdl::GraphicsApi api) {
    testing_support::TestEngine engine;
    sdl::WindowOptions options;
    options.width = backend_test::TestScene::Width;
    options.height = backend_test::TestScene::Height;
    options.maxFramesPerSecond = 0;
    options.vsync = false;
    options.api = api;
    options.renderer.background = {0.55f, 0.75f, 0.92f, 1};
    auto window = sdl::Window::Open(*engine, options);
    if (!window) {
        return std::nullopt;
    }
    engine.LoadScene(backend_test::TestScene::Build);
    for (int i = 0; i < 30; ++i) {
        window->RunFrame();
    }
    return Drawn{window->ReadScreen(), window->GetRenderer().ContextVersion()};
}

TEST(GlesTest, ShowScene_ThroughEs_IsTheDesktopPicture) {
    CaptureLog log;
    const std::optional<Drawn> desktop = ShowSceneThrough(sdl::GraphicsApi::OpenGl);
    ASSERT_TRUE(desktop) << "no display: run the test under xvfb-run";
    const std::optional<Drawn> es = ShowSceneThrough(sdl::GraphicsApi::OpenGlEs);
    ASSERT_TRUE(es) << "no OpenGL ES 3.0 context from Mesa";
    EXPECT_TRUE(log.Texts(LogLevel::Error).empty()) << log.Texts(LogLevel::Error).front();
    EXPECT_EQ(es->version.rfind("OpenGL ES 3.", 0), 0u) << es->version;
    EXPECT_EQ(desktop->version.find("OpenGL ES"), std::string::npos) << desktop->version;
    ASSERT_EQ(es->picture.width, desktop->picture.width);
    ASSERT_EQ(es->picture.height, desktop->picture.height);

    int worst = 0;
    size_t differing = 0;
    const std::vector<uint8_t>& a = es->picture.rgba;
    const std::vector<uint8_t>& b = desktop->picture.rgba;
    for (size_t i = 0; i < a.size(); ++i) {
        const int difference = std::abs(int(a[i]) - int(b[i]));
        worst = std::max(worst, difference);
        differing += difference > 0 ? 1 : 0;
    }
    EXPECT_LE(worst, 2);
    EXPECT_LE(differing, a.size() / 1000) << differing << " channels of " << a.size() << " differ";
}

}  // namespace
