#include <gtest/gtest.h>

#include "core/Log.h"
#include "core/Node.h"
#include "core/Scene.h"
#include "publisher/analytics/AnalyticsModule.h"
#include "publisher/analytics/FacebookAnalyticsSDK.h"
#include "publisher/core/KeLog.h"
#include "sdk_standins/BindSdkStandIns.h"
#include "sdk_standins/FacebookSdkStandIn.h"
#include "support/TestEngine.h"

using KeaSDK::KeLog;
using KeaSDK::KeLogLevel;
using KeaSDK::ParameterMap;
using KeaSDK::AnalyticsModule::AnalyticsModule;
using KeaSDK::AnalyticsModule::AnalyticsSDKType;
using KeaSDK::AnalyticsModule::FacebookAnalyticsSDK;

namespace {

struct AnalyticsModuleTest : ::testing::Test {
    engine::CaptureLog log;
    testing_support::TestEngine engine;
    AnalyticsModule* analytics = nullptr;
    engine::FacebookSdkStandIn& fb = engine::BindSdkStandIns(*engine).facebook;

    AnalyticsModuleTest() {
        engine.LoadScene([&](engine::Scene& scene) {
            analytics = &scene.CreateRoot("Analytics").AddComponent<AnalyticsModule>();
        });
    }
    std::vector<std::string> SentNames() const {
        std::vector<std::string> names;
        for (const auto& event : fb.LoggedEvents()) {
            names.push_back(event.name);
        }
        return names;
    }
};

TEST_F(AnalyticsModuleTest, Identifier_IsAlwaysAnalytics) {
    analytics->SetIdentifier("Other");
    EXPECT_EQ(analytics->Identifier(), "Analytics");
}

TEST_F(AnalyticsModuleTest, WithoutConsent_NothingIsSentNorKept) {
    analytics->TrackEvent("ad_banner_shown", std::nullopt, std::nullopt);
    analytics->ConsentUpdate(false);
    analytics->TrackEvent("ad_banner_shown", std::nullopt, std::nullopt);
    EXPECT_TRUE(analytics->Networks().empty());
    EXPECT_EQ(fb.InitCalls(), 0);

    analytics->ConsentUpdate(true);
    engine->StepFrames(2);
    EXPECT_TRUE(fb.LoggedEvents().empty());
    EXPECT_TRUE(log.Contains("[KeLog - INFOS] [AnalyticsModule] Tracking event ad_banner_shown"));
}

TEST_F(AnalyticsModuleTest, EventsWhileTheSdkStarts_WaitAndGoOutInOrderOnceItIsReady) {
    analytics->ConsentUpdate(true);
    ASSERT_EQ(analytics->Networks().size(), 1u);
    EXPECT_EQ(fb.InitCalls(), 1);
    ASSERT_FALSE(fb.IsInitialized());

    analytics->TrackEvent("ad_interstitial_shown", std::nullopt, std::nullopt);
    analytics->TrackEvent("ad_rewarded_shown", ParameterMap{{"placement", "shop"}}, std::nullopt);
    EXPECT_TRUE(fb.LoggedEvents().empty());
    EXPECT_EQ(analytics->Networks()[0]->StoredEvents().size(), 2u);

    engine->Step();  // the SDK reports its initialisation
    EXPECT_EQ(SentNames(), (std::vector<std::string>{"ad_interstitial_shown", "ad_rewarded_shown"}));
    EXPECT_TRUE(fb.LoggedEvents()[0].parameters.is_null());
    EXPECT_EQ(fb.LoggedEvents()[1].parameters, (nlohmann::ordered_json{{"placement", "shop"}}));
    EXPECT_TRUE(analytics->Networks()[0]->StoredEvents().empty());
    EXPECT_EQ(fb.ActivateAppCalls(), 1);
    EXPECT_TRUE(log.Contains("[KeLog - INFOS] [AnalyticsModule] FB is Initialized, Activating FB"));

    analytics->TrackEvent("ad_banner_shown", std::nullopt, std::nullopt);
    EXPECT_EQ(SentNames().back(), "ad_banner_shown");
}

TEST_F(AnalyticsModuleTest, FailedSdkStart_WarnsAndKeepsTheEventsWaiting) {
    fb.SetInitializationFails(true);
    analytics->ConsentUpdate(true);
    analytics->TrackEvent("ad_banner_shown", std::nullopt, std::nullopt);
    engine->StepFrames(2);
    EXPECT_TRUE(log.Contains("[KeLog - WARNING] [AnalyticsModule] Failed to initialize the Facebook SDK"));
    EXPECT_TRUE(fb.LoggedEvents().empty());
    EXPECT_EQ(analytics->Networks()[0]->StoredEvents().size(), 1u);
}

TEST_F(AnalyticsModuleTest, ASecondGrant_KeepsOneNetworkAndOnlyActivatesTheApp) {
    analytics->ConsentUpdate(true);
    engine->Step();
    analytics->ConsentUpdate(true);
    EXPECT_EQ(analytics->Networks().size(), 1u);
    EXPECT_EQ(fb.InitCalls(), 1);
    EXPECT_EQ(fb.ActivateAppCalls(), 2);
    EXPECT_TRUE(log.Contains(
        "[KeLog - INFOS] [AnalyticsModule] FacebookAnalytics was already initialized, Activating App."));
}

TEST_F(AnalyticsModuleTest, ASpecificNetwork_GetsTheEventOrAWarningWhenUnknown) {
    analytics->ConsentUpdate(true);
    engine->Step();
    analytics->TrackEvent("ad_banner_shown", std::nullopt, std::string("Firebase"));
    EXPECT_TRUE(fb.LoggedEvents().empty());
    EXPECT_TRUE(log.Contains(
        "[KeLog - WARNING] [AnalyticsModule] Didn't find specific network Firebase in the network list."));

    analytics->TrackEvent("ad_banner_shown", std::nullopt, std::string("Facebook"));
    EXPECT_EQ(SentNames(), (std::vector<std::string>{"ad_banner_shown"}));
    EXPECT_TRUE(
        log.Contains("[KeLog - INFOS] [AnalyticsModule] Tracking event on specific network "
                     "KeaSDK.AnalyticsModule.FacebookAnalyticsSDK"));
}

TEST_F(AnalyticsModuleTest, AtDebugLevel_TheEventIsLoggedStepByStep) {
    KeLog::Of(*engine).SetLevel(KeLogLevel::DEBUG);
    analytics->ConsentUpdate(true);
    engine->Step();
    log.Clear();
    analytics->TrackEvent("ad_rewarded_shown", ParameterMap{{"placement", "shop"}}, std::nullopt);
    EXPECT_EQ(log.Texts(),
              (std::vector<std::string>{
                  "[KeLog - INFOS] [AnalyticsModule] Tracking event ad_rewarded_shown",
                  "[KeLog - DEBUG] [AnalyticsModule] Event params: (placement,shop) ",
                  // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): one line, split to fit
                  "[KeLog - INFOS] [AnalyticsModule] Tracking event on network "
                  "KeaSDK.AnalyticsModule.FacebookAnalyticsSDK",
                  "[KeLog - DEBUG] [AnalyticsModule] Facebook checking if network available: True",
                  "[KeLog - DEBUG] [AnalyticsModule] Facebook-> LogEvent ad_rewarded_shown with params.",
              }));
    EXPECT_EQ(fb.LoggedEvents().size(), 1u);

    log.Clear();
    analytics->TrackEvent("ad_banner_shown", std::nullopt, std::nullopt);
    EXPECT_TRUE(log.Contains("[KeLog - INFOS] [AnalyticsModule] Event without parameters"));
}

TEST_F(AnalyticsModuleTest, ParameterValues_AreWrittenInTheirTextForm) {
    KeLog::Of(*engine).SetLevel(KeLogLevel::DEBUG);
    analytics->TrackEvent("level_up", ParameterMap{{"level", 3}, {"boosted", true}, {"ratio", 0.25}},
                          std::nullopt);
    EXPECT_TRUE(
        log.Contains("[KeLog - DEBUG] [AnalyticsModule] Event params: (level,3)  (boosted,True)  "
                     "(ratio,0.25) "));
}

TEST_F(AnalyticsModuleTest, FacebookScreens_StopTheGameClockUntilTheGameShowsAgain) {
    analytics->ConsentUpdate(true);
    engine->Step();
    fb.RaiseHide(false);
    EXPECT_EQ(engine->GetTime().timeScale, 0.0f);
    fb.RaiseHide(true);
    EXPECT_EQ(engine->GetTime().timeScale, 1.0f);
}

TEST_F(AnalyticsModuleTest, WithoutNetworkTypes_AGrantWarnsOfTheEmptyList) {
    auto& bare =
        analytics->GetNode().AddChild("Bare").AddComponent<AnalyticsModule>(std::vector<AnalyticsSDKType>{});
    bare.ConsentUpdate(true);
    EXPECT_TRUE(log.Contains(
        "[KeLog - WARNING] [AnalyticsModule] Trying to init networks with an empty network list."));
}

TEST_F(AnalyticsModuleTest, AnAdapterGoneBeforeTheSdkAnswers_IsNotCalled) {
    {
        FacebookAnalyticsSDK adapter(*engine);
        adapter.Init();
    }
    engine->StepFrames(2);  // the completion runs with the adapter gone
    EXPECT_TRUE(fb.IsInitialized());
    fb.RaiseHide(false);
    EXPECT_EQ(engine->GetTime().timeScale, 1.0f);
}

}  // namespace
