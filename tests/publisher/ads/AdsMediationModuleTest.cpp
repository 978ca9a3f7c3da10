/*
 * Checks the ads module between its two neighbours: requests and consent go down to an ad unit,
 * and the unit's events come back up as callbacks and rewards. A test unit records the requests it
 * gets, and the receiver writes its callbacks to the journal. The unit exists as soon as the
 * module is made, but it has its way back to the module only after the first consent decision. The
 * module's parameter map for rewards appears with the first frame, so tests that depend on it run
 * a step before they show or pay anything.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "Journal.h"
#include "RecordingCallbacks.h"
#include "TestAdsUnit.h"
#include "core/Log.h"
#include "core/Node.h"
#include "core/Scene.h"
#include "publisher/ads/AdsMediationModule.h"
#include "publisher/core/KeLog.h"
#include "support/TestEngine.h"

using KeaSDK::AdFormat;
using KeaSDK::BannerPosition;
using KeaSDK::KeLog;
using KeaSDK::KeLogLevel;
using KeaSDK::ParameterMap;
using KeaSDK::AdsMediationModule::AdsMediationModule;
using KeaSDK::AdsMediationModule::AdsMediationUnitType;
using publisher_testing::Journal;
using publisher_testing::RecordingModuleCallbacks;
using publisher_testing::TestAdsUnit;

namespace {

// The log is declared first and so captures from the start. Scene nodes belong to the engine; the
// fixture only points at the root.
struct AdsMediationModuleTest : ::testing::Test {
    engine::CaptureLog log;
    testing_support::TestEngine engine;
    engine::Node* root = nullptr;
    Journal journal;
    // The fixture holds the owning pointer. The module does not keep the receiver alive, which is
    // what lets a test take it away with reset().
    std::shared_ptr<RecordingModuleCallbacks> receiver = std::make_shared<RecordingModuleCallbacks>(journal);

    AdsMediationModuleTest() {
        engine.LoadScene([&](engine::Scene& scene) { root = &scene.CreateRoot("Core"); });
        // Set before a module is made, because the lines about detecting a unit are written at
        // debug level during creation.
        KeLog::Of(*engine).SetLevel(KeLogLevel::DEBUG);
    }

    // Adds a module under the root, with the test unit as its only candidate or with none, and
    // connects the receiver. It runs no frame, so a test can look at the state before the first
    // one.
    AdsMediationModule& MakeModule(bool withUnit) {
        std::vector<AdsMediationUnitType> types;
        if (withUnit) {
            types.push_back(AdsMediationUnitType::Of<TestAdsUnit>());
        }
        auto& module = root->AddChild("Ads").AddComponent<AdsMediationModule>(types);
        module.SetAdsMediationModuleCallback(receiver);
        return module;
    }
    // Valid only for a module made with a unit: it dereferences the pointer, and the cast throws
    // std::bad_cast if the unit has another type.
    static TestAdsUnit& UnitOf(AdsMediationModule& module) {
        return dynamic_cast<TestAdsUnit&>(*module.Unit());
    }
};

TEST_F(AdsMediationModuleTest, WithoutUnit_ReportsNoSdkAndEveryRequestEndsWithItsWarning) {
    AdsMediationModule& ads = MakeModule(false);
    // The first frame creates the parameter map that is looked at near the end of this test.
    engine->Step();
    EXPECT_EQ(ads.Identifier(), "AdsMediationModule");
    EXPECT_EQ(ads.Unit(), nullptr);
    EXPECT_TRUE(log.Contains("[KeLog - WARNING] No ads mediation SDK detected"));

    struct Case {
        std::function<void()> request;
        const char* warning;
    };
    // The two readiness queries must also answer false, besides logging the warning.
    const Case cases[] = {
        {[&] { ads.ShowInterstitial("inter"); }, "No Ads Mediation Unit found. Can't show interstitial"},
        {[&] {
             ads.ShowRewardedVideo("shop", ParameterMap{{"coins", 10}}, "rv");
         },
         "No Ads Mediation Unit found. Can't show rewarded video"},
        {[&] { ads.ShowBanner(BannerPosition::BOTTOM, "banner"); },
         "No Ads Mediation Unit found. Can't show banner"},
        {[&] { ads.RemoveBanner("banner"); }, "No Ads Mediation Unit found. Can't remove banner"},
        {[&] { EXPECT_FALSE(ads.IsInterstitialReady("inter")); },
         "No Ads Mediation Unit found. Can't check if Inter is ready"},
        {[&] { EXPECT_FALSE(ads.IsRewardedVideoReady("rv")); },
         "No Ads Mediation Unit found. Can't check if RV is ready"},
    };
    for (const Case& c : cases) {
        // Drops what was logged before, so that the single line expected below can only come from
        // this request.
        log.TakeNew();
        c.request();
        auto lines = log.TakeNew();
        ASSERT_EQ(lines.size(), 1u) << c.warning;
        EXPECT_EQ(lines[0].level, engine::LogLevel::Warning);
        EXPECT_EQ(lines[0].text, std::string("[KeLog - WARNING] ") + c.warning);
    }
    ASSERT_TRUE(ads.CurrentRewardedParameters().has_value());
    // The rewarded request above carried 10 coins, yet the map exists and is empty: without a unit
    // the parameters are not stored.
    EXPECT_TRUE(ads.CurrentRewardedParameters()->empty());

    ads.ConsentUpdate(true);
    // The decision is kept even though there is no unit to start, while the module stays
    // uninitialised.
    EXPECT_TRUE(ads.ConsentStatut());
    EXPECT_FALSE(ads.IsInit());
}

TEST_F(AdsMediationModuleTest, WithUnit_RequestsReachTheUnitWithTheirAdUnit) {
    AdsMediationModule& ads = MakeModule(true);
    engine->Step();
    TestAdsUnit& unit = UnitOf(ads);
    EXPECT_TRUE(
        log.Contains("[KeLog - DEBUG] At least one ads mediation SDK detected, number of mediation = 1"));
    EXPECT_TRUE(log.Contains("[KeLog - DEBUG] Found TestAdsUnit, instantiating it"));

    ads.ShowInterstitial("inter-1");
    ads.ShowRewardedVideo("shop", std::nullopt, "rv-1");
    ads.ShowBanner(BannerPosition::TOPLEFT, "banner-1");
    // Only this flag is raised, so one false and one true answer show that each query reads the
    // state of its own format.
    unit.rewardedVideoReady = true;
    EXPECT_FALSE(ads.IsInterstitialReady("inter-1"));
    EXPECT_TRUE(ads.IsRewardedVideoReady("rv-1"));
    // The readiness queries leave no entry here. A rewarded video passes on its placement and its
    // ad unit, an interstitial only its ad unit.
    EXPECT_EQ(unit.calls,
              (std::vector<std::string>{"DisplayInterstitial inter-1", "DisplayRewardedVideo shop rv-1",
                                        "DisplayBanner TOPLEFT banner-1"}));
    EXPECT_TRUE(log.Contains("[KeLog - DEBUG] Final Ad Unit for Inter = inter-1"));
    EXPECT_TRUE(log.Contains("[KeLog - DEBUG] Final Ad Unit for RV = rv-1"));
    EXPECT_TRUE(log.Contains("[KeLog - DEBUG] Final Ad Unit for Banner = banner-1"));
    EXPECT_TRUE(log.Contains("[KeLog - DEBUG] Checking if RewardedVideo is ready for ad unit rv-1"));
}

TEST_F(AdsMediationModuleTest, RemoveBanner_CallsTheUnitOnlyWhenItHasABanner) {
    AdsMediationModule& ads = MakeModule(true);
    TestAdsUnit& unit = UnitOf(ads);
    // The flag is still false, so the unit is not called and only an info line is written. Raising
    // it by hand below takes the place of showing a banner.
    ads.RemoveBanner("banner-1");
    EXPECT_TRUE(unit.calls.empty());
    EXPECT_TRUE(log.Contains("[KeLog - INFOS] No banner created. RemoveBanner not called"));

    unit.bannerCreated = true;
    ads.RemoveBanner("banner-1");
    EXPECT_EQ(unit.calls, (std::vector<std::string>{"RemoveBanner banner-1"}));
    EXPECT_TRUE(log.Contains("[KeLog - DEBUG] There is a banner created. RemoveBanner called"));
}

TEST_F(AdsMediationModuleTest, ConsentUpdate_InitialisesTheUnitOnceAtTheFirstDecisionWhateverItsValue) {
    AdsMediationModule& ads = MakeModule(true);
    TestAdsUnit& unit = UnitOf(ads);
    // Even a refusal counts as a decision and initialises the unit, which is told the value.
    ads.ConsentUpdate(false);
    EXPECT_TRUE(ads.IsInit());
    // The module itself is the object to which the unit reports its events.
    EXPECT_EQ(unit.Network(), &ads);
    ads.ConsentUpdate(true);
    ads.ConsentUpdate(false);
    EXPECT_FALSE(ads.ConsentStatut());
    // The first decision gives two calls, the consent and then the initialisation with the same
    // value. The later two give only an update each, so the unit is not initialised again.
    EXPECT_EQ(unit.calls, (std::vector<std::string>{"UpdateUserConsent False", "Initialize False",
                                                    "UpdateUserConsent True", "UpdateUserConsent False"}));
}

TEST_F(AdsMediationModuleTest, UnitEvents_BecomeTheModuleCallbacksOfTheirFormat) {
    AdsMediationModule& ads = MakeModule(true);
    // Without a consent decision the unit has no network to report to, and the assertion below
    // would stop the test.
    ads.ConsentUpdate(true);
    auto* network = UnitOf(ads).Network();
    ASSERT_NE(network, nullptr);

    struct Case {
        std::function<void()> event;
        std::vector<std::string> calls;
        const char* logLine;
    };
    // Only a rewarded video keeps its placement: the interstitial is given "ignored" and reports
    // none. Banners have callbacks of their own, and for them a loss of availability means a
    // failed display, while becoming available is only logged and calls nothing.
    const Case cases[] = {
        {[&] { network->AdDisplayed(AdFormat::RV, "shop"); },
         {"FullscreenAdDisplayed RV shop"},
         "[KeLog - INFOS] AdFormat RV displayed"},
        {[&] { network->AdDisplayed(AdFormat::INTER, "ignored"); },
         {"FullscreenAdDisplayed INTER <none>"},
         "[KeLog - INFOS] AdFormat INTER displayed"},
        {[&] { network->AdDisplayed(AdFormat::BANNER, std::nullopt); },
         {"BannerDisplayed"},
         "[KeLog - INFOS] AdFormat BANNER displayed"},
        {[&] { network->AdClosed(AdFormat::RV); },
         {"FullscreenAdClosed RV"},
         "[KeLog - INFOS] AdFormat RV closed"},
        {[&] { network->AdClosed(AdFormat::INTER); },
         {"FullscreenAdClosed INTER"},
         "[KeLog - INFOS] AdFormat INTER closed"},
        {[&] { network->AdClosed(AdFormat::BANNER); },
         {"BannerRemoved"},
         "[KeLog - INFOS] AdFormat BANNER closed"},
        {[&] { network->AdStatusChanged(AdFormat::INTER, true); },
         {"InterstitialStatusChanged True"},
         "[KeLog - INFOS] Ad availability for INTER (changed to True"},
        {[&] { network->AdStatusChanged(AdFormat::RV, false); },
         {"RewardedVideoStatusChanged False"},
         "[KeLog - INFOS] Ad availability for RV (changed to False"},
        {[&] { network->AdStatusChanged(AdFormat::BANNER, false); },
         {"BannerFailedToDisplay"},
         "[KeLog - INFOS] Ad availability for BANNER (changed to False"},
        {[&] { network->AdStatusChanged(AdFormat::BANNER, true); },
         {},
         "[KeLog - INFOS] Ad availability for BANNER (changed to True"},
    };
    for (const Case& c : cases) {
        // Journal and log are emptied before each event, so an extra callback or a line left from
        // an earlier case cannot hide a mistake.
        journal.clear();
        log.Clear();
        c.event();
        EXPECT_EQ(journal, c.calls) << c.logLine;
        EXPECT_TRUE(log.Contains(c.logLine)) << c.logLine;
    }
}

TEST_F(AdsMediationModuleTest, UnitEvents_WithoutReceiver_WarnAndStop) {
    AdsMediationModule& ads = MakeModule(true);
    ads.ConsentUpdate(true);
    // This was the last owner, so the receiver is destroyed here while the module still has it
    // registered.
    receiver.reset();  // the interpreter is gone
    auto* network = UnitOf(ads).Network();
    log.Clear();
    network->AdDisplayed(AdFormat::RV, "shop");
    network->AdClosed(AdFormat::RV);
    network->AdStatusChanged(AdFormat::RV, true);
    // The whole log is compared, not just the warnings: the info lines about displaying, closing
    // and availability must be missing, so the module stops before it writes them.
    EXPECT_EQ(log.Texts(),
              (std::vector<std::string>{
                  "[KeLog - WARNING] IAdsMediationCallback not set. Can't notify the ad display",
                  "[KeLog - WARNING] IAdsMediationCallback not set. Can't notify the ad closure",
                  "[KeLog - WARNING] IAdsMediationCallback not set. Can't notify the ad availability "
                  "status changes"}));
    EXPECT_TRUE(journal.empty());
}

// Each payment is kept as an optional, because a reward without parameters is something other than
// one with an empty map.
struct RewardTest : AdsMediationModuleTest {
    std::vector<std::optional<ParameterMap>> paid;
    // The delegate captures the fixture, so it must not be called after the test has ended.
    KeaSDK::RewardDelegate Recorder() {
        return [this](const std::optional<ParameterMap>& parameters) { paid.push_back(parameters); };
    }
};

TEST_F(RewardTest, Reward_PaysWithTheParametersOfTheLastShowRequestThenWithNone) {
    AdsMediationModule& ads = MakeModule(true);
    engine->Step();
    ads.ConsentUpdate(true);
    ads.AddRewardDelegate("shop", Recorder());
    ads.ShowRewardedVideo("shop", ParameterMap{{"coins", 10}}, "rv");
    // The second request for the same placement replaces the 10 coins of the first; the two are
    // not queued or added up.
    ads.ShowRewardedVideo("shop", ParameterMap{{"coins", 50}, {"item", "sail"}}, "rv");
    auto* network = UnitOf(ads).Network();

    network->RewardedVideoReward("shop");
    // The first reward uses up the stored parameters, so this one still calls the delegate but
    // passes none.
    network->RewardedVideoReward("shop");
    ASSERT_EQ(paid.size(), 2u);
    ASSERT_TRUE(paid[0].has_value());
    EXPECT_EQ(*paid[0], (ParameterMap{{"coins", 50}, {"item", "sail"}}));
    EXPECT_FALSE(paid[1].has_value());
}

TEST_F(RewardTest, Reward_ForAPlacementShownWithoutParameters_PaysWithNone) {
    AdsMediationModule& ads = MakeModule(true);
    engine->Step();
    ads.ConsentUpdate(true);
    ads.AddRewardDelegate("chest", Recorder());
    // The request is made with no parameters, and the delegate is still called, once and with an
    // empty optional.
    ads.ShowRewardedVideo("chest", std::nullopt, "rv");
    UnitOf(ads).Network()->RewardedVideoReward("chest");
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_FALSE(paid[0].has_value());
}

TEST_F(RewardTest, AddRewardDelegate_TwiceWithOneKey_KeepsOnlyTheSecond) {
    AdsMediationModule& ads = MakeModule(true);
    engine->Step();
    ads.ConsentUpdate(true);
    int firstCalls = 0;
    // Adding under an existing key replaces the delegate, so this counter has to stay at 0 while
    // the second one is paid once.
    ads.AddRewardDelegate("shop", [&](const std::optional<ParameterMap>&) { ++firstCalls; });
    ads.AddRewardDelegate("shop", Recorder());
    UnitOf(ads).Network()->RewardedVideoReward("shop");
    EXPECT_EQ(firstCalls, 0);
    EXPECT_EQ(paid.size(), 1u);
    EXPECT_TRUE(log.Contains("[KeLog - DEBUG] Add shop in RewardDelegate list"));
}

TEST_F(RewardTest, Reward_ForAPlacementWithoutDelegate_PaysNothingAndWarns) {
    AdsMediationModule& ads = MakeModule(true);
    engine->Step();
    ads.ConsentUpdate(true);
    ads.AddRewardDelegate("shop", Recorder());
    // The delegate belongs to "shop" and the video to "chest". Delegates are looked up by
    // placement, so the parameters of the shown video do not help and nothing is paid.
    ads.ShowRewardedVideo("chest", ParameterMap{{"coins", 5}}, "rv");
    UnitOf(ads).Network()->RewardedVideoReward("chest");
    EXPECT_TRUE(paid.empty());
    EXPECT_TRUE(log.ContainsPart("No RewardDelegate for placement chest"));
}

TEST_F(RewardTest, Reward_BeforeTheMapsExist_FollowsTheMissingMapRules) {
    // Before the first frame neither map exists.
    AdsMediationModule& ads = MakeModule(true);
    // Consent is given without a step, so the unit can already report a reward while the maps are
    // missing.
    ads.ConsentUpdate(true);
    auto* network = UnitOf(ads).Network();
    network->RewardedVideoReward("shop");
    // The missing parameter map does not end the handling: the delegate list is still checked and
    // gives a second warning.
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning),
              (std::vector<std::string>{
                  "[KeLog - WARNING] Reward Parameters Dictionary not set.",
                  "[KeLog - WARNING] RewardDelegates list not set. Can't check RewardDelegate "
                  "shop"}));

    // A delegate added before the first frame makes its map; the parameters map is still missing.
    log.Clear();
    ads.AddRewardDelegate("shop", Recorder());
    network->RewardedVideoReward("shop");
    // The delegate is registered by now, yet it is not paid: without the parameter map the reward
    // stops there, even though no parameters were ever given.
    EXPECT_TRUE(paid.empty());
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning),
              (std::vector<std::string>{"[KeLog - WARNING] RewardDelegates list not set. creating it",
                                        "[KeLog - WARNING] Reward Parameters Dictionary not set."}));

    engine->Step();  // the first frame makes the parameters map
    network->RewardedVideoReward("shop");
    // The same reward now pays. The parameter map may be empty but has to exist, and the first
    // frame must leave the delegate added before it in place.
    EXPECT_EQ(paid.size(), 1u);
}

}  // namespace
