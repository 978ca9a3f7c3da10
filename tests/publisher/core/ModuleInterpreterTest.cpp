/*
 * Checks how a ModuleInterpreter routes traffic both ways: game calls go down to the ads,
 * analytics and acquisition modules, and ad events come back up through tracking to the game's
 * callback. The fixture puts three fake modules on nodes of a loaded scene; they and the game
 * callback write to one shared journal, so a single comparison proves both content and order
 * across receivers. Log output is captured separately for the error and warning paths. Each test
 * builds its own interpreter, with the modules or with null pointers, and then reads what the
 * calls left behind.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "Journal.h"
#include "RecordingCallbacks.h"
#include "core/EnumName.h"
#include "core/Log.h"
#include "core/Node.h"
#include "core/Scene.h"
#include "publisher/core/MainModules.h"
#include "publisher/core/ModuleInterpreter.h"
#include "publisher/core/ModuleWithConsent.h"
#include "support/TestEngine.h"

using KeaSDK::AdFormat;
using KeaSDK::BannerPosition;
using KeaSDK::ModuleInterpreter;
using KeaSDK::ParameterMap;
using KeaSDK::StringMap;
using publisher_testing::Journal;
using publisher_testing::RecordingGameCallback;

namespace {

// Main modules that only write down what they are asked.
class FakeAds final : public KeaSDK::ModuleWithConsent, public KeaSDK::IAdsMediationModule {
  public:
    explicit FakeAds(Journal& journal) : _journal(journal) {}
    void ConsentUpdate(bool) override {}
    void ShowInterstitial(const std::string& adUnit) override {
        _journal.push_back("ads:ShowInterstitial " + adUnit);
    }
    void ShowRewardedVideo(const std::string& placement, const std::optional<ParameterMap>& parameters,
                           const std::string& adUnit) override {
        // A missing optional is written as the word none, so it can be told from a map that was
        // passed on: placement shop with coins 5 and unit rv becomes ads:ShowRewardedVideo shop
        // {"coins":5} rv.
        _journal.push_back("ads:ShowRewardedVideo " + placement + " " +
                           (parameters ? KeaSDK::ToJson(*parameters).dump() : "none") + " " + adUnit);
    }
    void ShowBanner(BannerPosition position, const std::string& adUnit) override {
        _journal.push_back("ads:ShowBanner " + engine::EnumName(position) + " " + adUnit);
    }
    void RemoveBanner(const std::string& adUnit) override {
        _journal.push_back("ads:RemoveBanner " + adUnit);
    }
    // Fixed at true and left out of the journal, so the interpreter's forwarded answer can be told
    // from the false that the tests expect without an ads module.
    bool IsInterstitialReady(const std::string&) override { return true; }
    bool IsRewardedVideoReady(const std::string&) override { return true; }
    // The delegate is dropped uncalled; the entry only proves that the key arrived.
    void AddRewardDelegate(const std::string& key, KeaSDK::RewardDelegate) override {
        _journal.push_back("ads:AddRewardDelegate " + key);
    }
    void SetAdsMediationModuleCallback(
        std::weak_ptr<KeaSDK::IAdsMediationModuleCallbacks> callbacks) override {
        receiver = std::move(callbacks);
    }
    // Weak, as the interface passes it, so this fake does not keep the interpreter alive. The
    // creation test locks it to see who registered.
    std::weak_ptr<KeaSDK::IAdsMediationModuleCallbacks> receiver;

  private:
    // Refers to the fixture's journal, which the other fakes share, so entries from different
    // modules keep their call order.
    Journal& _journal;
};

class FakeAnalytics final : public KeaSDK::ModuleWithConsent, public KeaSDK::IAnalyticsModule {
  public:
    explicit FakeAnalytics(Journal& journal) : _journal(journal) {}
    void ConsentUpdate(bool) override {}
    void TrackEvent(const std::string& eventName, const std::optional<ParameterMap>& parameters,
                    const std::optional<std::string>& specificNetwork) override {
        // The network suffix appears just when a network was given, so the entry shows whether
        // that optional got through: level 2 for Facebook gives analytics:level_up {"level":2} on
        // Facebook.
        _journal.push_back("analytics:" + eventName + " " +
                           (parameters ? KeaSDK::ToJson(*parameters).dump() : "none") +
                           (specificNetwork ? " on " + *specificNetwork : ""));
    }

  private:
    Journal& _journal;
};

class FakeAcquisition final : public KeaSDK::ModuleWithConsent, public KeaSDK::IAcquisitionModule {
  public:
    explicit FakeAcquisition(Journal& journal) : _journal(journal) {}
    void ConsentUpdate(bool) override {}
    void TrackEvent(const std::string& eventName, const StringMap& parameters) override {
        // Writes how many parameters came, not what they hold: a map with one pair gives
        // acquisition:level_up 1.
        _journal.push_back("acquisition:" + eventName + " " + std::to_string(parameters.size()));
    }

  private:
    Journal& _journal;
};

// The log capture is declared first, so it starts before the engine is built and ends after the
// engine is torn down. The three module pointers are borrowed from the scene and must not be
// dereferenced once their node is destroyed.
struct ModuleInterpreterTest : ::testing::Test {
    engine::CaptureLog log;
    testing_support::TestEngine engine;
    Journal journal;
    FakeAds* ads = nullptr;
    FakeAnalytics* analytics = nullptr;
    FakeAcquisition* acquisition = nullptr;

    ModuleInterpreterTest() {
        // The build function runs during this call, so the pointers are set before a test body
        // asks for an interpreter.
        engine.LoadScene([&](engine::Scene& scene) {
            engine::Node& core = scene.CreateRoot("Core");
            ads = &core.AddChild("Ads").AddComponent<FakeAds>(journal);
            analytics = &core.AddChild("Analytics").AddComponent<FakeAnalytics>(journal);
            acquisition = &core.AddChild("Acquisition").AddComponent<FakeAcquisition>(journal);
        });
    }
    std::shared_ptr<ModuleInterpreter> WithModules() {
        // Create takes ads, acquisition, analytics, which is not the order of the fields above.
        return ModuleInterpreter::Create(*engine, ads, acquisition, analytics);
    }
    std::shared_ptr<ModuleInterpreter> WithoutModules() {
        return ModuleInterpreter::Create(*engine, nullptr, nullptr, nullptr);
    }
};

TEST_F(ModuleInterpreterTest, Creation_LogsAndBecomesTheAdsModuleReceiver) {
    auto interpreter = WithModules();
    EXPECT_TRUE(log.Contains("[KeLog - INFOS] ModuleInterpreter initialization"));
    // Creation alone must register the interpreter with the ads module. Comparing the locked
    // pointer proves that the receiver is this very object.
    EXPECT_EQ(ads->receiver.lock(), interpreter);
}

TEST_F(ModuleInterpreterTest, WithModules_EachCallReachesItsModule) {
    auto interpreter = WithModules();
    interpreter->ShowInterstitial("inter");
    interpreter->ShowRewardedVideo("shop", ParameterMap{{"coins", 5}}, "rv");
    interpreter->ShowBanner(BannerPosition::BOTTOM, "banner");
    interpreter->RemoveBanner("banner");
    interpreter->AddRewardDelegate("shop", [](const std::optional<ParameterMap>&) {});
    interpreter->AnalyticsTrackEvent("level_up", ParameterMap{{"level", 2}}, std::string("Facebook"));
    interpreter->AcquisitionTrackEvent("level_up", {{"level", "2"}});
    EXPECT_TRUE(interpreter->IsInterstitialReady("inter"));
    EXPECT_TRUE(interpreter->IsRewardedVideoReady("rv"));
    // The whole journal is compared at once, so a call that is lost, doubled, sent to the wrong
    // module or out of order fails here. The two readiness queries leave no entry and are checked
    // by their results above.
    EXPECT_EQ(journal, (Journal{"ads:ShowInterstitial inter", R"(ads:ShowRewardedVideo shop {"coins":5} rv)",
                                "ads:ShowBanner BOTTOM banner", "ads:RemoveBanner banner",
                                "ads:AddRewardDelegate shop", R"(analytics:level_up {"level":2} on Facebook)",
                                "acquisition:level_up 1"}));
    EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());
}

// Missing modules are treated in two ways: the five ad actions log one error each, while the
// readiness queries answer false and the two tracking calls do nothing, without a log line.
TEST_F(ModuleInterpreterTest, WithoutModules_AdCallsLogTheirErrorAndTheRestIsSilent) {
    auto interpreter = WithoutModules();
    struct Case {
        std::function<void()> call;
        const char* error;
    };
    // Pairs each call with the text it must log, without the level prefix, which the loop adds.
    // The comparison is exact, so the spelling here has to match the logged one.
    const Case cases[] = {
        {[&] { interpreter->ShowInterstitial("inter"); },
         "Can't ShowIntersitital : Ads Mediation Module is null"},
        {[&] { interpreter->ShowRewardedVideo("shop", std::nullopt, "rv"); },
         "Can't ShowRewardedVideo : Ads Mediation Module is null"},
        {[&] { interpreter->ShowBanner(BannerPosition::TOP, "banner"); },
         "Can't Banner : Ads Mediation Module is null"},
        {[&] { interpreter->RemoveBanner("banner"); }, "Can't remove Banner : Ads Mediation Module is null"},
        {[&] { interpreter->AddRewardDelegate("shop", nullptr); },
         "Can't AddRewardedDelegate : Ads Mediation Module is null"},
    };
    for (const Case& c : cases) {
        // Sets aside what was logged earlier, for the first case the creation lines too, so the
        // next TakeNew holds this call's lines alone.
        log.TakeNew();
        c.call();
        auto lines = log.TakeNew();
        // A wrong count has to end the test here, because the next checks read the first element.
        // The message names the failing case.
        ASSERT_EQ(lines.size(), 1u) << c.error;
        EXPECT_EQ(lines[0].level, engine::LogLevel::Error);
        EXPECT_EQ(lines[0].text, std::string("[KeLog - ERROR] ") + c.error);
    }
    log.TakeNew();
    EXPECT_FALSE(interpreter->IsInterstitialReady("inter"));
    EXPECT_FALSE(interpreter->IsRewardedVideoReady("rv"));
    interpreter->AnalyticsTrackEvent("level_up", std::nullopt, std::nullopt);
    interpreter->AcquisitionTrackEvent("level_up", {});
    EXPECT_TRUE(log.TakeNew().empty());
    EXPECT_TRUE(journal.empty());
}

// The interpreter was given a live module that goes away later, so it must notice the loss at the
// time of the call and not just at creation.
TEST_F(ModuleInterpreterTest, AModuleThatIsGone_CountsAsMissing) {
    auto interpreter = WithModules();
    ads->GetNode().Destroy();
    // A frame runs between the destruction and the checks, so nothing is tested about calls made
    // before that frame.
    engine->Step();
    interpreter->ShowInterstitial("inter");
    EXPECT_TRUE(log.Contains("[KeLog - ERROR] Can't ShowIntersitital : Ads Mediation Module is null"));
    EXPECT_EQ(interpreter->AdsMediationRef(), nullptr);
}

// For a shown ad the analytics entry must stand before the game's entry in the shared journal. A
// rewarded ad at shop carries its placement as a parameter, while an interstitial without a
// placement is tracked with none. Closing, removal, failure and status changes reach the game with
// no analytics entry.
TEST_F(ModuleInterpreterTest, AnAdShown_IsTrackedFirstThenPassedToTheGame) {
    auto interpreter = WithModules();
    // The test keeps this owning pointer through the whole table; if it were released, the events
    // would find no callback and end in a warning.
    auto game = std::make_shared<RecordingGameCallback>(journal);
    interpreter->SetBundleCallbacks(game);
    struct Case {
        std::function<void()> event;
        Journal expected;
    };
    const Case cases[] = {
        {[&] { interpreter->FullscreenAdDisplayed(AdFormat::RV, std::string("shop")); },
         {R"(analytics:ad_rewarded_shown {"placement":"shop"})", "game:FullscreenAdDisplayed RV"}},
        {[&] { interpreter->FullscreenAdDisplayed(AdFormat::INTER, std::nullopt); },
         {"analytics:ad_interstitial_shown none", "game:FullscreenAdDisplayed INTER"}},
        {[&] { interpreter->BannerDisplayed(); }, {"analytics:ad_banner_shown none", "game:BannerDisplayed"}},
        {[&] { interpreter->FullscreenAdClosed(AdFormat::RV); }, {"game:FullscreenAdClosed RV"}},
        {[&] { interpreter->BannerRemoved(); }, {"game:BannerRemoved"}},
        {[&] { interpreter->BannerFailedToDisplay(); }, {"game:BannerFailedToDisplay"}},
        {[&] { interpreter->InterstitialStatusChanged(true); }, {"game:InterstitialStatusChanged True"}},
        {[&] { interpreter->RewardedVideoStatusChanged(false); }, {"game:RewardedVideoStatusChanged False"}},
    };
    for (const Case& c : cases) {
        // Emptied for each case, so the expected list covers one event alone.
        journal.clear();
        c.event();
        EXPECT_EQ(journal, c.expected);
    }
    EXPECT_TRUE(log.Texts(engine::LogLevel::Warning).empty());
}

// Tracking must not depend on the game listening: the analytics entry is still written, and one
// warning stands in for the game's call.
TEST_F(ModuleInterpreterTest, WithoutAGameCallback_TheEventIsStillTrackedThenWarned) {
    auto interpreter = WithModules();
    interpreter->FullscreenAdDisplayed(AdFormat::RV, std::string("shop"));
    EXPECT_EQ(journal, (Journal{R"(analytics:ad_rewarded_shown {"placement":"shop"})"}));
    const char* warning =
        "[KeLog - WARNING] Can't call IBundlePublicCallback : use SetBundleCallbacks() to get ads callbacks";
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning), (std::vector<std::string>{warning}));

    // A callback the game dropped counts as none.
    auto game = std::make_shared<RecordingGameCallback>(journal);
    interpreter->SetBundleCallbacks(game);
    // Releases the last owner the test holds. The interpreter must not keep the callback alive
    // itself, so the same warning is expected although SetBundleCallbacks was called.
    game.reset();
    // Removes the first warning, which would otherwise be counted with the one from the next
    // event.
    log.Clear();
    interpreter->RewardedVideoStatusChanged(true);
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning), (std::vector<std::string>{warning}));
}

}  // namespace
