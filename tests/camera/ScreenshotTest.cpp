/*
 * Checks how the screenshot tool numbers its pictures, avoids names in use and behaves when
 * nothing can capture the screen. The tool asks the engine's capture extension to write a file,
 * and here a small writer takes that role for as long as its connection lives. The tests share the
 * engine's persistent folder between the tool and their own file checks.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "camera/ScreenCapture.h"
#include "camera/Screenshot.h"
#include "core/Log.h"
#include "core/Node.h"
#include "core/Scene.h"
#include "support/TestEngine.h"

namespace camera_test {
namespace {

using Core::Camera::ScreenCapture;
using Core::Camera::Screenshot;

// The log is declared before the engine, so it is listening when the engine starts and outlives it
// on teardown.
struct ScreenshotTest : ::testing::Test {
    engine::CaptureLog log;
    testing_support::TestEngine engine;
    Screenshot* tool = nullptr;
    std::vector<std::filesystem::path> written;

    ScreenshotTest() {
        engine.LoadScene(
            [this](engine::Scene& scene) { tool = &scene.CreateRoot("Tools").AddComponent<Screenshot>(); });
    }

    // Stands in for the backend: writes a file where asked.
    engine::Connection ProvideWriter() {
        // The returned connection must be kept by the caller; dropping it removes the hook. The
        // stream creates no folders, so the file appears only if the tool has made the folder
        // first.
        return engine->Extension<ScreenCapture>().Provide([this](const std::filesystem::path& png) {
            std::ofstream(png) << "png";
            written.push_back(png);
            return true;
        });
    }
};

TEST_F(ScreenshotTest, NamesFollowTheCountOfFilesInThePersistentScreenShotsFolder) {
    const std::filesystem::path folder = engine->PersistentFolder() / "ScreenShots";
    EXPECT_EQ(tool->LocalPath(), folder);
    // The count is the number for the next picture, so an empty folder gives 1 and three files
    // give 4.
    EXPECT_EQ(tool->CountScreenShots(), 1);

    engine::Connection writer = ProvideWriter();
    EXPECT_TRUE(tool->MakeScreen());
    EXPECT_TRUE(tool->MakeScreen());
    EXPECT_TRUE(tool->MakeScreen());
    EXPECT_EQ(written, (std::vector<std::filesystem::path>{folder / "screen 1.png", folder / "screen 2.png",
                                                           folder / "screen 3.png"}));
    EXPECT_EQ(tool->CountScreenShots(), 4);
}

TEST_F(ScreenshotTest, AfterAnEarlierPictureIsDeleted_TheNextNeverReplacesOne) {
    const std::filesystem::path folder = engine->PersistentFolder() / "ScreenShots";
    engine::Connection writer = ProvideWriter();
    tool->MakeScreen();
    tool->MakeScreen();
    std::filesystem::remove(folder / "screen 1.png");  // one file left: the count says 2, taken
    EXPECT_TRUE(tool->MakeScreen());
    EXPECT_EQ(written.back(), folder / "screen 3.png");
    std::ifstream kept(folder / "screen 2.png");
    EXPECT_TRUE(kept.good());
}

TEST_F(ScreenshotTest, WithoutACaptureHook_LogsThatNoPictureCanBeTaken) {
    {
        engine::Connection writer = ProvideWriter();
        EXPECT_TRUE(engine->Extension<ScreenCapture>().CanCapture());
    }
    EXPECT_FALSE(engine->Extension<ScreenCapture>().CanCapture());
    EXPECT_FALSE(tool->MakeScreen());
    EXPECT_TRUE(written.empty());
    EXPECT_TRUE(log.ContainsPart("no picture taken for"));
    // The folder exists although no picture was taken.
    EXPECT_TRUE(std::filesystem::is_directory(tool->LocalPath()));
}

}  // namespace
}  // namespace camera_test
