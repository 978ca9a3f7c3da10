#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "CoreWorld.h"
#include "IDAsset.h"
#include "Journal.h"
#include "RecordingCallbacks.h"
#include "TestAdsUnit.h"
#include "core/Log.h"
#include "core/Node.h"
#include "core/Scene.h"
#include "core/TypeName.h"
#include "publisher/acquisition/AcquisitionModule.h"
#include "publisher/ads/AdsMediationModule.h"
#include "publisher/analytics/AnalyticsModule.h"
#include "publisher/consent/IDFATrackerFeature.h"
#include "publisher/core/KeaSDKCore.h"
#include "publisher/core/PublisherState.h"
#include "sdk_standins/FacebookSdkStandIn.h"
#include "sdk_standins/TenjinSdkStandIn.h"

using KeaSDK::AdFormat;
using KeaSDK::KeaSDKCore;
using KeaSDK::KeaSDKCoreSettings;
using KeaSDK::KeLogLevel;
using KeaSDK::ModuleType;
using KeaSDK::ModuleTypes;
using KeaSDK::ParameterMap;
using KeaSDK::AcquisitionModule::AcquisitionModule;
using KeaSDK::AdsMediationModule::AdsMediationModule;
using KeaSDK::AdsMediationModule::AdsMediationUnitType;
using KeaSDK::AnalyticsModule::AnalyticsModule;
using publisher_testing::CoreWorld;
using publisher_testing::Journal;
using publisher_testing::RecordingGameCallback;
using publisher_testing::TestAdsUnit;

namespace core_test {

// A module that is none of the three main ones; it notes whether it knew its core when it woke.
class ExtraModule final : public KeaSDK::ModuleTemplate {
  public:
    // The identifier is the key under which the core lists this module among its optional ones.
    ExtraModule() { _identifier = "Extra"; }
    bool knewCoreAtAwake = false;

  protected:
    // The core must be set on a module before the module wakes, and this records whether it was.
    void Awake() override { knewCoreAtAwake = Core() != nullptr; }
};

}  // namespace core_test

namespace {

using core_test::ExtraModule;

// Notes whether it was woken: a scene root built after the core.
class Witness final : public engine::Component {
  public:
    bool awoken = false;

  protected:
    void Awake() override { awoken = true; }
};

// The order here is the order in which the core creates the modules. The test unit lets the ads
// tests read the calls it received and raise network events by hand.
ModuleTypes BundleWithTestUnit() {
    return {AnalyticsModule::Registration(),
            AdsMediationModule::Registration({AdsMediationUnitType::Of<TestAdsUnit>()}),
            AcquisitionModule::Registration()};
}

TEST(KeaSDKCoreTest, Creation_MakesOneModulePerTypeInTableOrderOnChildNodesNamedAfterTheType) {
    // The capture starts before the world, since the lines checked at the end are logged while the
    // core is being created.
    engine::CaptureLog log;
    CoreWorld world(BundleWithTestUnit());
    KeaSDKCore& core = *world.core;
    EXPECT_EQ(KeaSDKCore::Instance(world.Engine()), &core);

    std::vector<std::string> names;
    for (const auto& module : core.Modules()) {
        ASSERT_TRUE(module);
        EXPECT_EQ(module->Core(), &core);
        EXPECT_EQ(module->GetNode().Parent(), &core.GetNode());
        names.push_back(module->GetNode().Name());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"KeaSDK.AnalyticsModule.AnalyticsModule",
                                               "KeaSDK.AdsMediationModule.AdsMediationModule",
                                               "KeaSDK.AcquisitionModule.AcquisitionModule"}));
    // All three main modules take part in consent, so none of them is left over for the optional
    // list below.
    EXPECT_EQ(core.ConsentModules().size(), 3u);
    ASSERT_NE(core.Interpreter(), nullptr);
    EXPECT_EQ(core.Interpreter()->AdsMediationRef(), world.Module<AdsMediationModule>());
    EXPECT_EQ(core.Interpreter()->AnalyticsRef(), world.Module<AnalyticsModule>());
    EXPECT_EQ(core.Interpreter()->AcquisitionRef(), world.Module<AcquisitionModule>());
    EXPECT_TRUE(core.OptionalModules().empty());
    EXPECT_NE(core.ConsentFeature(), nullptr);
    EXPECT_NE(core.GetNode().GetComponent<KeaSDK::IDFATrackerFeature>(), nullptr);
    // The core's node ends up in the persistent scene, which is what lets it outlive later scene
    // loads.
    EXPECT_EQ(core.GetNode().GetScene(), &world.Engine().Scenes().PersistentScene());

    const std::vector<std::string> expectedInOrder = {"[KeLog - INFOS] Core initialisation",
                                                      "[KeLog - INFOS] ModuleInterpreter initialization",
                                                      "[KeLog - INFOS] Number of ConsentModule ? 3"};
    std::vector<std::string> seen;
    for (const std::string& text : log.Texts()) {
        // Other lines may come in between, so only the expected ones are collected. Comparing the
        // collected list then checks their order and also fails if one of them is logged twice.
        if (std::find(expectedInOrder.begin(), expectedInOrder.end(), text) != expectedInOrder.end()) {
            seen.push_back(text);
        }
    }
    EXPECT_EQ(seen, expectedInOrder);
}

// The first core to start stays the engine's instance. A later one takes over nothing and removes
// the node it sits on.
TEST(KeaSDKCoreTest, TheCore_SurvivesSceneLoadsAndASecondCoreDestroysItsOwnNode) {
    CoreWorld world({AnalyticsModule::Registration()});
    KeaSDKCore* second = nullptr;
    world.engine->LoadScene([&](engine::Scene& scene) {
        second = &scene.CreateRoot("KeaSDK again").AddComponent<KeaSDKCore>(KeaSDKCoreSettings{});
    });
    // The raw pointer dangles once the node is destroyed, so the handle is what can still be asked
    // afterwards.
    engine::Handle<KeaSDKCore> secondHandle(second);
    EXPECT_EQ(KeaSDKCore::Instance(world.Engine()), world.core);
    EXPECT_TRUE(second->Modules().empty());
    EXPECT_EQ(second->Interpreter(), nullptr);
    // Destruction waits for the step, which is why the second core could still be read just above.
    world.engine->Get().Step();
    EXPECT_FALSE(secondHandle.IsValid());
    EXPECT_EQ(KeaSDKCore::Instance(world.Engine()), world.core);
    EXPECT_EQ(world.core->Modules().size(), 1u);
}

// A second core is the means of getting one without an interpreter. No step may run in this test,
// because it would destroy that core before the calls are made.
TEST(KeaSDKCoreTest, ACoreWithoutInterpreter_LogsAnErrorForEachCallAndAnswersNotReady) {
    CoreWorld world({});
    KeaSDKCore* second = nullptr;
    world.engine->LoadScene([&](engine::Scene& scene) {
        second = &scene.CreateRoot("KeaSDK again").AddComponent<KeaSDKCore>(KeaSDKCoreSettings{});
    });
    engine::CaptureLog log;
    struct Case {
        std::function<void()> call;
        const char* error;
    };
    // Several messages do not name the method that was called, for example CreateBanner reports
    // ShowBanner. The comparison is exact, so a change of wording in the core has to be made here
    // too.
    const Case cases[] = {
        {[&] { second->AcquisitionTrackEvent("e", {}); },
         "Can't TrackEvent with acquisition : ModuleInterpretor is null"},
        {[&] { second->ShowInterstitial("inter"); }, "Can't ShowInterstitial : ModuleInterpretor is null"},
        {[&] { second->ShowRewardedVideo("shop", std::nullopt, "rv"); },
         "Can't ShowRewardedVideo : ModuleInterpretor is null"},
        {[&] { second->CreateBanner(KeaSDK::BannerPosition::TOP, "banner"); },
         "Can't ShowBanner : ModuleInterpretor is null"},
        {[&] { second->RemoveBanner("banner"); }, "Can't RemoveBanner : ModuleInterpretor is null"},
        {[&] { second->AddRewardDelegate("shop", nullptr); },
         "Can't AddRewardDelegate : ModuleInterpretor is null"},
        {[&] { second->AnalyticsTrackEvent("e", std::nullopt); },
         "Can't TrackEvent : ModuleInterpretor is null"},
        {[&] { second->SetBundleCallback({}); }, "Can't SetBundleCallback : Module Interpreter is null"},
        {[&] { second->SetProtocol({}); }, "Can't SetProtocol : UserConsentFeature is null"},
        {[&] { second->TriggerOptOut(); }, "Can't OptOut : UserConsentFeature is null"},
    };
    for (const Case& c : cases) {
        // Lines left from before are thrown away, so the check for exactly one line concerns this
        // call alone.
        log.TakeNew();
        c.call();
        auto lines = log.TakeNew();
        ASSERT_EQ(lines.size(), 1u) << c.error;
        EXPECT_EQ(lines[0].level, engine::LogLevel::Error);
        EXPECT_EQ(lines[0].text, std::string("[KeLog - ERROR] ") + c.error);
    }
    // The two readiness questions are asked apart from the table because they have a result to
    // check: with no interpreter the answer is false.
    EXPECT_FALSE(second->IsInterstitialReady("inter"));
    EXPECT_FALSE(second->IsRewardedVideoReady("rv"));
}

// The core's node leaves the loaded scene for the persistent one, and that must not make the
// loader skip the roots that follow it.
TEST(KeaSDKCoreTest, ScenesRootsAfterTheCore_AreAllCreated) {
    testing_support::TestEngine engine;
    Witness* witness = nullptr;
    engine.LoadScene([&](engine::Scene& scene) {
        scene.CreateRoot("KeaSDK").AddComponent<KeaSDKCore>(KeaSDKCoreSettings{});
        witness = &scene.CreateRoot("After").AddComponent<Witness>();
    });
    EXPECT_TRUE(witness->awoken);
}

TEST(KeaSDKCoreTest, OptionalModules_AndTheDebugLinesFollowTheAuthoredLogLevel) {
    // The same setup runs at both levels, so the debug lines are shown to appear at DEBUG and to
    // be absent at INFOS.
    for (KeLogLevel level : {KeLogLevel::INFOS, KeLogLevel::DEBUG}) {
        engine::CaptureLog log;
        KeaSDKCoreSettings settings;
        settings.logLevel = level;
        CoreWorld world(
            {ModuleType::Of<ExtraModule>(KeaSDK::MainModule::None), AnalyticsModule::Registration()},
            settings);
        ASSERT_EQ(world.core->OptionalModules().size(), 1u);
        // A missing key makes at() throw, and a module of another type gives null, which the next
        // line catches.
        ExtraModule* extra = dynamic_cast<ExtraModule*>(world.core->OptionalModules().at("Extra").Get());
        ASSERT_NE(extra, nullptr);
        EXPECT_TRUE(extra->knewCoreAtAwake);
        // The extra module derives from the plain module template and is not counted here; the
        // single consent module is the analytics one.
        EXPECT_EQ(world.core->ConsentModules().size(), 1u);

        // The three debug lines must be present exactly when this is true, while the INFOS line
        // after them is expected in both rounds.
        const bool debug = level == KeLogLevel::DEBUG;
        EXPECT_EQ(log.Contains("[KeLog - DEBUG] Optional module = Extra"), debug);
        EXPECT_EQ(log.Contains("[KeLog - DEBUG] Module class = " + engine::TypeName<ExtraModule>() + " (" +
                               engine::TypeName<ExtraModule>() + ")"),
                  debug);
        EXPECT_EQ(log.Contains("[KeLog - DEBUG] number of optional module = 1"), debug);
        EXPECT_TRUE(log.Contains("[KeLog - INFOS] Number of ConsentModule ? 1"));
    }
}

// Members are initialised in the order they are declared: the log comes first so that it catches
// the start of the core, and the world must exist before the references that are taken from it.
struct CoreAdsTest : ::testing::Test {
    engine::CaptureLog log;
    CoreWorld world{BundleWithTestUnit()};
    KeaSDKCore& core = *world.core;
    engine::FacebookSdkStandIn& fb = engine::FacebookSdkStandIn::Of(world.Engine());
    Journal journal;

    CoreAdsTest() {
        // Consent as the consent feature would give it.
        for (const auto& module : core.ConsentModules()) {
            module->ConsentUpdate(true);
        }
        world.Engine().StepFrames(2);  // first frames; the Facebook stand-in completes its start
    }
    // The cast is to a reference, so a unit of another type throws std::bad_cast instead of giving
    // a null that a test might miss.
    TestAdsUnit& Unit() { return dynamic_cast<TestAdsUnit&>(*world.Module<AdsMediationModule>()->Unit()); }
    size_t FacebookEvents(const std::string& name) const {
        size_t count = 0;
        for (const auto& event : fb.LoggedEvents()) {
            count += event.name == name ? 1 : 0;
        }
        return count;
    }
};

// Follows one rewarded video from the game's request to the reward. The ads unit only records the
// request, so the test raises each network event itself and controls their order.
TEST_F(CoreAdsTest, ARewardedVideoForShop_IsTrackedWithItsPlacementThenReachesTheGame) {
    ASSERT_TRUE(fb.IsInitialized());
    auto game = std::make_shared<RecordingGameCallback>(journal);
    core.SetBundleCallback(game);
    std::vector<std::optional<ParameterMap>> paid;
    core.AddRewardDelegate(
        "shop", [&](const std::optional<ParameterMap>& parameters) { paid.push_back(parameters); });

    // The parameters stay with this showing until the reward comes. The unit receives just the
    // placement and the ad unit identifier.
    core.ShowRewardedVideo("shop", ParameterMap{{"coins", 100}}, "rv-unit");
    ASSERT_EQ(Unit().calls.back(), "DisplayRewardedVideo shop rv-unit");

    size_t eventsWhenTheGameHeard = 0;
    // The interface has to be implemented in full, but only the displayed event matters here, so
    // the other methods are left empty.
    struct Probe final : KeaSDK::IBundlePublicCallback {
        std::function<void()> onDisplayed;
        void FullscreenAdDisplayed(AdFormat) override { onDisplayed(); }
        void BannerDisplayed() override {}
        void FullscreenAdClosed(AdFormat) override {}
        void BannerRemoved() override {}
        void BannerFailedToDisplay() override {}
        void InterstitialStatusChanged(bool) override {}
        void RewardedVideoStatusChanged(bool) override {}
    };
    auto probe = std::make_shared<Probe>();
    // The number of Facebook events is read at the moment the game is called. A value of 1 means
    // tracking came first; 0 would mean the game was told before the event was logged.
    probe->onDisplayed = [&] { eventsWhenTheGameHeard = fb.LoggedEvents().size(); };
    core.SetBundleCallback(probe);
    Unit().Network()->AdDisplayed(AdFormat::RV, std::string("shop"));

    ASSERT_EQ(fb.LoggedEvents().size(), 1u);
    EXPECT_EQ(fb.LoggedEvents()[0].name, "ad_rewarded_shown");
    EXPECT_EQ(fb.LoggedEvents()[0].parameters, (nlohmann::ordered_json{{"placement", "shop"}}));
    EXPECT_EQ(eventsWhenTheGameHeard, 1u);

    // The journal's callback was replaced by the probe during the display, so the journal holds
    // the close event alone.
    core.SetBundleCallback(game);
    Unit().Network()->AdClosed(AdFormat::RV);
    // The reward goes to the delegate registered for shop, with the parameters given at the show,
    // coins 100. The game callback hears nothing of it, as the journal shows.
    Unit().Network()->RewardedVideoReward("shop");
    EXPECT_EQ(journal, (Journal{"game:FullscreenAdClosed RV"}));
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0], (ParameterMap{{"coins", 100}}));
}

// No bundle callback is set in this test. Tracking must not depend on one, so the event is still
// logged and the missing callback only causes a warning.
TEST_F(CoreAdsTest, ARewardedVideoWithoutGameCallback_IsTrackedThenWarned) {
    Unit().Network()->AdDisplayed(AdFormat::RV, std::string("shop"));
    EXPECT_EQ(FacebookEvents("ad_rewarded_shown"), 1u);
    EXPECT_TRUE(
        log.Contains("[KeLog - WARNING] Can't call IBundlePublicCallback : use SetBundleCallbacks() to get "
                     "ads callbacks"));
}

TEST_F(CoreAdsTest, ABannerDisplayed_IsTrackedOnce) {
    auto game = std::make_shared<RecordingGameCallback>(journal);
    core.SetBundleCallback(game);
    core.CreateBanner(KeaSDK::BannerPosition::BOTTOM, "banner-unit");
    // A banner has no placement, so none is passed along.
    Unit().Network()->AdDisplayed(AdFormat::BANNER, std::nullopt);
    EXPECT_EQ(FacebookEvents("ad_banner_shown"), 1u);
    // The total is checked as well as the count by name, which rules out a second event under
    // another name.
    EXPECT_EQ(fb.LoggedEvents().size(), 1u);
    EXPECT_EQ(journal, (Journal{"game:BannerDisplayed"}));
}

// The value comes from the test asset, which shows that the holder given to the unit is filled and
// not merely present.
TEST_F(CoreAdsTest, TheUnit_ReadsTheCoresIdentifierHolder) {
    ASSERT_NE(Unit().IDHolder(), nullptr);
    EXPECT_EQ(Unit().IDHolder()->GetID("GeneralBundleID", "Android Bundle ID"), "com.test.android");
}

TEST_F(CoreAdsTest, AcquisitionEvents_ReachTenjinThroughTheCore) {
    core.AcquisitionTrackEvent("level_reached", {{"level", "3"}});
    const auto& calls = engine::TenjinSdkStandIn::Of(world.Engine()).Calls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().name, "SendEvent");
    EXPECT_EQ(calls.back().value, "3");
}

// DEBUG lets the most lines through, and consent is both given and withdrawn so that the lines of
// both paths are searched.
TEST(KeaSDKCoreSecretsTest, TheAttributionKey_IsInNoLogLineOfACoreRun) {
    engine::CaptureLog log;
    KeaSDKCoreSettings settings;
    settings.logLevel = KeLogLevel::DEBUG;
    CoreWorld world(BundleWithTestUnit(), settings);
    for (const auto& module : world.core->ConsentModules()) {
        module->ConsentUpdate(true);
    }
    world.Engine().StepFrames(3);
    world.core->AcquisitionTrackEvent("level_reached", {{"level", "3"}});
    for (const auto& module : world.core->ConsentModules()) {
        module->ConsentUpdate(false);
    }
    // Finding the instance proves that the key was really used in this run; otherwise its absence
    // from the log would mean nothing. The minimum number of lines guards in the same way against
    // an empty capture.
    ASSERT_TRUE(engine::TenjinSdkStandIn::Of(world.Engine()).FindInstance(publisher_testing::TestTenjinKey));
    ASSERT_GT(log.Lines().size(), 10u);
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.text.find(publisher_testing::TestTenjinKey), std::string::npos) << line.text;
    }
}

TEST(PublisherStateTest, GivesEachConsentModulesConsentAndWhetherThereIsAnInterpreter) {
    // An engine without a core still gives a full answer: an empty object of modules and no
    // interpreter.
    testing_support::TestEngine bare;
    EXPECT_EQ(KeaSDK::PublisherState(*bare),
              (nlohmann::json{{"modules", nlohmann::json::object()}, {"interpreter", false}}));

    CoreWorld world(BundleWithTestUnit());
    // Only one module gets consent, so a state that reported one shared value for all of them
    // would fail.
    world.Module<AnalyticsModule>()->ConsentUpdate(true);
    // The keys are not the node names: the node KeaSDK.AnalyticsModule.AnalyticsModule appears as
    // Analytics. Plain nlohmann::json sorts its object keys, so the order of the modules is not
    // checked here.
    EXPECT_EQ(KeaSDK::PublisherState(world.Engine()),
              (nlohmann::json{
                  {"modules", {{"Analytics", true}, {"AdsMediationModule", false}, {"Acquisition", false}}},
                  {"interpreter", true}}));
}

}  // namespace
