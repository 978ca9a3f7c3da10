#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/Log.h"
#include "core/Node.h"
#include "core/Scene.h"
#include "publisher/ads/DelayRequester.h"
#include "publisher/core/KeLog.h"
#include "support/TestEngine.h"

using KeaSDK::AdFormat;
using KeaSDK::KeLog;
using KeaSDK::KeLogLevel;
using KeaSDK::AdsMediationModule::DelayRequester;

namespace {

class Host final : public engine::Component {};

struct DelayRequesterTest : ::testing::Test {
    engine::CaptureLog log;
    testing_support::TestEngine engine;
    Host* host = nullptr;
    std::unique_ptr<DelayRequester> requester;
    std::vector<double> requestTimes;

    DelayRequesterTest() {
        engine.LoadScene(
            [&](engine::Scene& scene) { host = &scene.CreateRoot("Unit").AddComponent<Host>(); });
        KeLog::Of(*engine).SetLevel(KeLogLevel::DEBUG);
        requester = std::make_unique<DelayRequester>(*host, AdFormat::RV);
    }

    double Now() { return engine->GetTime().time; }
    // Asks and steps until the request ran; returns the game seconds it waited.
    double AskAndWait() {
        const size_t before = requestTimes.size();
        const double askedAt = Now();
        requester->Ask([this] { requestTimes.push_back(Now()); });
        for (int frame = 0; frame < 60 * 60 && requestTimes.size() == before; ++frame) {
            engine->Step();
        }
        EXPECT_EQ(requestTimes.size(), before + 1);
        return requestTimes.empty() ? -1 : requestTimes.back() - askedAt;
    }
};

constexpr double Frame = 1.0 / 60.0;

TEST_F(DelayRequesterTest, ConsecutiveAsks_WaitZeroThenDoublingFromHalfASecond) {
    const float expected[] = {0.0f, 0.5f, 1.0f, 2.0f, 4.0f};
    for (float wait : expected) {
        EXPECT_FLOAT_EQ(requester->CalculateWaitTime(), wait);
        const double waited = AskAndWait();
        EXPECT_GE(waited, wait - 1e-9) << wait;
        EXPECT_LE(waited, wait + Frame + 1e-9) << wait;
    }
    EXPECT_TRUE(log.Contains("[KeLog - DEBUG] Waiting 0 seconds before requesting RV"));
    EXPECT_TRUE(log.Contains("[KeLog - DEBUG] Waiting 0.5 seconds before requesting RV"));
    EXPECT_TRUE(log.Contains("[KeLog - DEBUG] Waiting 2 seconds before requesting RV"));
}

TEST_F(DelayRequesterTest, Reset_StartsTheSeriesAgainAtZero) {
    AskAndWait();
    AskAndWait();
    AskAndWait();
    EXPECT_FLOAT_EQ(requester->CalculateWaitTime(), 2.0f);
    requester->Reset();
    EXPECT_EQ(requester->PowerOfTwo(), -2);
    EXPECT_TRUE(log.Contains("[KeLog - DEBUG] Ad request delayer reset for RV"));
    EXPECT_LE(AskAndWait(), Frame + 1e-9);
    EXPECT_FLOAT_EQ(requester->CalculateWaitTime(), 0.5f);
}

TEST_F(DelayRequesterTest, OverlappingAsks_EachUseTheDelayOfTheirStartAndEachAddAStep) {
    int calls = 0;
    requester->Ask([&] { ++calls; });
    requester->Ask([&] { ++calls; });
    engine->Step();
    EXPECT_EQ(calls, 2);
    EXPECT_FLOAT_EQ(requester->CalculateWaitTime(), 1.0f);
}

TEST_F(DelayRequesterTest, TheWait_IsGameTime) {
    AskAndWait();  // the next wait is 0.5 s
    int calls = 0;
    engine->SetTimeScale(0);
    requester->Ask([&] { ++calls; });
    engine->StepSeconds(2);
    EXPECT_EQ(calls, 0);
    engine->SetTimeScale(1);
    engine->StepSeconds(0.6);
    EXPECT_EQ(calls, 1);
}

TEST_F(DelayRequesterTest, ARequesterThatGoes_StopsItsPendingWait) {
    AskAndWait();
    int calls = 0;
    requester->Ask([&] { ++calls; });
    requester.reset();
    engine->StepSeconds(1);
    EXPECT_EQ(calls, 0);
}

TEST_F(DelayRequesterTest, AHostThatGoes_EndsTheWaitWithoutARequest) {
    int calls = 0;
    requester->Ask([&] { ++calls; });
    host->GetNode().Destroy();
    engine->FlushDestroyQueue();
    engine->StepSeconds(1);
    EXPECT_EQ(calls, 0);
    requester->Ask([&] { ++calls; });  // no host: nothing starts
    requester.reset();
}

}  // namespace
