/*
 * Runs the engine without a window, for a span of its own clock or until something quits it, and
 * checks that a capture fails with a logged error and leaves no file.
 */
#include <gtest/gtest.h>

#include "backend/HeadlessBackend.h"
#include "core/Log.h"
#include "support/TestEngine.h"

using namespace engine;

namespace {

TEST(HeadlessBackendTest, RunSteps_TheSecondsOfTheEnginesClock_AndStopsAtQuit) {
    testing_support::TestEngine engine;
    HeadlessBackend backend(*engine);
    EXPECT_FALSE(backend.HasWindow());
    EXPECT_EQ(backend.Run(2.0), 120);  // 60 steps a second on the manual clock
    EXPECT_EQ(engine->GetTime().frameCount, 120);

    int drawn = 0;
    Connection draw = engine->OnPhase(FramePhase::Draw, [&] {
        if (++drawn == 5) {
            engine->Quit();
        }
    });
    // With no time limit only Quit ends the run. The fifth draw calls it, and that frame still
    // counts, so Run returns 5.
    EXPECT_EQ(backend.Run(std::nullopt), 5);
    backend.RunFrame();  // after quit: nothing
    EXPECT_EQ(drawn, 5);
}

TEST(HeadlessBackendTest, Capture_FailsWithAnError) {
    testing_support::TestEngine engine;
    HeadlessBackend backend(*engine);
    CaptureLog log;
    EXPECT_FALSE(backend.Capture(engine.Folder() / "shot.png"));
    EXPECT_TRUE(log.ContainsPart("running headless"));
    EXPECT_FALSE(std::filesystem::exists(engine.Folder() / "shot.png"));
}

}  // namespace
