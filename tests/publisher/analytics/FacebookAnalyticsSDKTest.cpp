// The Facebook adapter on a recording analytics SDK of the test's own: the
// adapter needs nothing but the interface bound to the engine.

#include "publisher/analytics/FacebookAnalyticsSDK.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Log.h"
#include "sdk/OutsideServices.h"
#include "support/TestEngine.h"

using KeaSDK::ParameterMap;
using KeaSDK::AnalyticsModule::FacebookAnalyticsSDK;
using Calls = std::vector<std::string>;

namespace {

// Records every call; its start completes only when the test says.
class RecordingAnalyticsSdk final : public engine::IAnalyticsSdk {
  public:
    void Init(InitCompleteHandler onInitComplete, HideHandler onHide) override {
        calls.emplace_back("Init");
        _onInitComplete = std::move(onInitComplete);
        _onHide = std::move(onHide);
    }
    bool IsInitialized() const override { return initialized; }
    void ActivateApp() override { calls.emplace_back("ActivateApp"); }
    void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                     const nlohmann::ordered_json& parameters) override {
        calls.push_back("LogAppEvent " + name + (valueToSum ? " sum" : "") + " " + parameters.dump());
    }

    void CompleteInit(bool succeeded) {
        initialized = succeeded;
        _onInitComplete();
    }
    void Hide(bool isGameShown) { _onHide(isGameShown); }

    bool initialized = false;
    Calls calls;

  private:
    InitCompleteHandler _onInitComplete;
    HideHandler _onHide;
};

struct FacebookAnalyticsSDKTest : ::testing::Test {
    engine::CaptureLog log;
    testing_support::TestEngine engine;
    RecordingAnalyticsSdk& sdk = Bind(*engine);

    static RecordingAnalyticsSdk& Bind(engine::Engine& engine) {
        auto made = std::make_unique<RecordingAnalyticsSdk>();
        RecordingAnalyticsSdk& bound = *made;
        engine::OutsideServices::Of(engine).Bind(std::move(made));
        return bound;
    }
};

TEST_F(FacebookAnalyticsSDKTest, EventsWhileTheSdkStarts_WaitAndGoOutInOrderAfterActivation) {
    FacebookAnalyticsSDK adapter(*engine);
    adapter.Init();
    adapter.TrackEvent("ad_interstitial_shown", std::nullopt);
    adapter.TrackEvent("ad_rewarded_shown", ParameterMap{{"placement", "shop"}});
    EXPECT_EQ(sdk.calls, Calls{"Init"});

    sdk.CompleteInit(true);
    EXPECT_EQ(sdk.calls, (Calls{"Init", "ActivateApp", "LogAppEvent ad_interstitial_shown null",
                                R"(LogAppEvent ad_rewarded_shown {"placement":"shop"})"}));
    adapter.TrackEvent("ad_banner_shown", std::nullopt);
    EXPECT_EQ(sdk.calls.back(), "LogAppEvent ad_banner_shown null");
}

TEST_F(FacebookAnalyticsSDKTest, AFailedStart_WarnsAndKeepsTheEventsWaiting) {
    FacebookAnalyticsSDK adapter(*engine);
    adapter.Init();
    adapter.TrackEvent("ad_banner_shown", std::nullopt);
    sdk.CompleteInit(false);
    EXPECT_EQ(sdk.calls, Calls{"Init"});
    EXPECT_EQ(adapter.StoredEvents().size(), 1u);
    EXPECT_TRUE(log.Contains("[KeLog - WARNING] [AnalyticsModule] Failed to initialize the Facebook SDK"));
}

TEST_F(FacebookAnalyticsSDKTest, AnSdkAlreadyStarted_IsOnlyActivated) {
    sdk.initialized = true;
    FacebookAnalyticsSDK adapter(*engine);
    adapter.Init();
    EXPECT_EQ(sdk.calls, Calls{"ActivateApp"});
}

TEST_F(FacebookAnalyticsSDKTest, TheSdksScreens_StopTheGameClock_AndAGoneAdapterHearsNothing) {
    {
        FacebookAnalyticsSDK adapter(*engine);
        adapter.Init();
        sdk.Hide(false);
        EXPECT_EQ(engine->GetTime().timeScale, 0.0f);
        sdk.Hide(true);
        EXPECT_EQ(engine->GetTime().timeScale, 1.0f);
    }
    sdk.Hide(false);
    sdk.CompleteInit(true);
    EXPECT_EQ(engine->GetTime().timeScale, 1.0f);
    EXPECT_EQ(sdk.calls, Calls{"Init"});
}

}  // namespace
