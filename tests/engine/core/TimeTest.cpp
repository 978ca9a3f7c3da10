#include <gtest/gtest.h>

#include <iomanip>
#include <vector>

#include "core/Engine.h"
#include "core/Routine.h"
#include "support/TestEngine.h"

using namespace engine;

namespace {

// A stretch of real time run at one time scale.
struct Stretch {
    double seconds;
    float timeScale;
};

struct LongRunCase {
    const char* name;
    std::vector<Stretch> stretches;
    double gameSeconds;  // what the game clock must read at the end
};

class LongRun : public ::testing::TestWithParam<LongRunCase> {};

Routine EveryTwentySeconds(int64_t& ticks) {
    while (true) {
        co_await WaitSeconds{20};
        ++ticks;
    }
}

// Times derive from the frame count, so a run of days at 60 frames a second
// keeps the twenty-second routine on the frames it names, across time scale
// changes.
TEST_P(LongRun, TwentySecondRoutineTicksOnItsExactFrames_ClocksReadExactSeconds) {
    const LongRunCase& c = GetParam();
    testing_support::TestEngine engine;
    int64_t ticks = 0;
    engine->Routines().Start(EveryTwentySeconds(ticks));

    double realSeconds = 0;
    for (const Stretch& stretch : c.stretches) {
        engine->SetTimeScale(stretch.timeScale);
        engine->StepSeconds(stretch.seconds);
        realSeconds += stretch.seconds;
    }
    const auto frames = static_cast<int64_t>(realSeconds * 60);
    EXPECT_EQ(engine->GetTime().frameCount, frames);
    EXPECT_EQ(engine->GetTime().unscaledTime, realSeconds)
        << std::setprecision(17) << engine->GetTime().unscaledTime;
    EXPECT_EQ(engine->GetTime().time, c.gameSeconds) << std::setprecision(17) << engine->GetTime().time;
    EXPECT_EQ(ticks, static_cast<int64_t>(c.gameSeconds / 20));
}

INSTANTIATE_TEST_SUITE_P(
    Days, LongRun,
    ::testing::Values(LongRunCase{"SixtyTwoSeconds", {{62, 1}}, 62},
                      LongRunCase{"ThreeDays", {{3 * 86400.0, 1}}, 3 * 86400.0},
                      // Each change counts on from where game time stands: 0.5 + 1 + 0.125 days.
                      LongRunCase{"ThreeSpeeds", {{43200, 1}, {21600, 4}, {43200, 0.25f}}, 140400}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
