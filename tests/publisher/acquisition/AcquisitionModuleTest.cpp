#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "CoreWorld.h"
#include "IDAsset.h"
#include "core/Log.h"
#include "publisher/acquisition/AcquisitionModule.h"
#include "publisher/acquisition/TenjinSDK.h"
#include "publisher/core/KeLog.h"
#include "sdk_standins/TenjinSdkStandIn.h"

using KeaSDK::KeLog;
using KeaSDK::KeLogLevel;
using KeaSDK::StringMap;
using KeaSDK::AcquisitionModule::AcquisitionModule;
using KeaSDK::AcquisitionModule::AcquisitionSDKType;
using KeaSDK::AcquisitionModule::TenjinSDK;
using publisher_testing::CoreWorld;
using publisher_testing::TestTenjinKey;

namespace {

// The order of the members matters: the log comes first so that it also captures what is logged
// while the world is built, and the two references point into the world, so they must follow it.
struct AcquisitionModuleTest : ::testing::Test {
    engine::CaptureLog log;
    CoreWorld world{{AcquisitionModule::Registration()}};
    AcquisitionModule& acquisition = *world.Module<AcquisitionModule>();
    engine::TenjinSdkStandIn& tenjin = engine::TenjinSdkStandIn::Of(world.Engine());

    // Reduces the recorded calls to their names, so that a test can compare their order without
    // the arguments.
    std::vector<std::string> CallNames() const {
        std::vector<std::string> names;
        for (const auto& call : tenjin.Calls()) {
            names.push_back(call.name);
        }
        return names;
    }
};

TEST_F(AcquisitionModuleTest, Creation_FindsTenjin) {
    EXPECT_EQ(acquisition.Identifier(), "Acquisition");
    // The cast gives null for any other type, so this shows both that an SDK was found and which
    // one.
    EXPECT_NE(dynamic_cast<TenjinSDK*>(acquisition.SDK()), nullptr);
    EXPECT_FALSE(acquisition.IsInit());
}

TEST_F(AcquisitionModuleTest, RefusedThenGranted_StartsTenjinAtTheGrantWithTheAssetKey) {
    acquisition.ConsentUpdate(false);
    EXPECT_FALSE(acquisition.IsInit());
    EXPECT_TRUE(tenjin.Calls().empty());
    EXPECT_TRUE(log.Contains(
        "[KeLog - WARNING] Acquisition SDK not initialize because module does not have consent"));

    acquisition.ConsentUpdate(true);
    EXPECT_TRUE(acquisition.IsInit());
    // The refusal before left no calls, so these two come from the grant alone, with the opt-in
    // ahead of the connection.
    EXPECT_EQ(CallNames(), (std::vector<std::string>{"OptIn", "Connect"}));
    // Found under the test key, the instance proves which key was used. The assertion stops the
    // test here because the next line dereferences the result.
    ASSERT_NE(tenjin.FindInstance(TestTenjinKey), nullptr);
    EXPECT_TRUE(tenjin.FindInstance(TestTenjinKey)->Connected());
    EXPECT_TRUE(
        log.Contains("[KeLog - INFOS] Acquisition Module : Consent is True before SDK Initialisation"));
    EXPECT_TRUE(log.Contains("[KeLog - INFOS] Acquisition Module is initialized"));
}

TEST_F(AcquisitionModuleTest, ARefusalAfterTheStart_OptsOutAndALaterGrantDoesNotOptInAgain) {
    acquisition.ConsentUpdate(true);
    acquisition.ConsentUpdate(false);
    acquisition.ConsentUpdate(true);
    // The first grant gives OptIn and Connect, the refusal gives OptOut, and the second grant adds
    // nothing: opting in is part of the start, which happens once. The instance therefore stays
    // opted out.
    EXPECT_EQ(CallNames(), (std::vector<std::string>{"OptIn", "Connect", "OptOut"}));
    EXPECT_FALSE(tenjin.FindInstance(TestTenjinKey)->OptedIn());
}

TEST_F(AcquisitionModuleTest, SendEvent_CarriesOnlyTheFirstEntrysValue) {
    acquisition.ConsentUpdate(true);
    struct Case {
        StringMap parameters;
        std::optional<std::string> sent;
    };
    // Without parameters the event goes out with no value at all, which differs from an empty one.
    // With two entries only "7" is sent; "level" comes before "stars" both as written and by
    // sorted key.
    const Case cases[] = {
        {{}, std::nullopt},
        {{{"level", "3"}}, "3"},
        {{{"level", "7"}, {"stars", "2"}}, "7"},
    };
    for (const Case& c : cases) {
        acquisition.TrackEvent("level_reached", c.parameters);
        // Guards the call to back(), which is undefined on an empty list.
        ASSERT_FALSE(tenjin.Calls().empty());
        const auto& call = tenjin.Calls().back();
        EXPECT_EQ(call.name, "SendEvent");
        EXPECT_EQ(call.eventName, "level_reached");
        EXPECT_EQ(call.value, c.sent);
    }
    EXPECT_TRUE(log.Contains("DEBUG_TENJIN -> TrackEvent -> Tenjin Event level_reached should be send"));
}

TEST_F(AcquisitionModuleTest, WithoutConsent_EventsAreDropped) {
    acquisition.ConsentUpdate(true);
    acquisition.ConsentUpdate(false);
    // The grant and the refusal have already left calls of their own, so the count is compared
    // with this one and not with zero.
    const size_t calls = tenjin.Calls().size();
    acquisition.TrackEvent("level_reached", {{"level", "3"}});
    EXPECT_EQ(tenjin.Calls().size(), calls);
    EXPECT_TRUE(log.Contains("[KeLog - WARNING] Event not tracked because module does not have consent."));
}

TEST_F(AcquisitionModuleTest, TheKey_IsNeverLoggedNorJournaled) {
    // The lowest level lets the debug lines through too, so that they are searched for the key as
    // well.
    KeLog::Of(world.Engine()).SetLevel(KeLogLevel::DEBUG);
    acquisition.ConsentUpdate(false);
    acquisition.ConsentUpdate(true);
    acquisition.TrackEvent("level_reached", {{"level", "3"}});
    acquisition.ConsentUpdate(false);
    // OptIn, Connect, SendEvent and OptOut; the first refusal comes before the start and adds no
    // call. This makes sure that each kind of call was made before the key is searched for.
    ASSERT_EQ(tenjin.Calls().size(), 4u);
    // With no lines the loop below would pass without checking anything; the journal gets the same
    // guard.
    ASSERT_FALSE(log.Lines().empty());
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.text.find(TestTenjinKey), std::string::npos) << line.text;
    }
    std::stringstream journal;
    journal << std::ifstream(tenjin.JournalFile()).rdbuf();
    EXPECT_FALSE(journal.str().empty());
    EXPECT_EQ(journal.str().find(TestTenjinKey), std::string::npos);
}

TEST(AcquisitionWithoutSdkTest, EveryStepReportsTheMissingSdk) {
    engine::CaptureLog log;
    // An empty list of SDK types leaves the module nothing to detect. It is still created and
    // warns at once, before any consent arrives.
    CoreWorld world{{AcquisitionModule::Registration(std::vector<AcquisitionSDKType>{})}};
    AcquisitionModule& acquisition = *world.Module<AcquisitionModule>();
    EXPECT_TRUE(log.Contains("[KeLog - WARNING] No acquisition SDK detected"));
    acquisition.ConsentUpdate(true);
    EXPECT_TRUE(
        log.Contains("[KeLog - WARNING] Acquisition Module initialization failed : AcquisitionSDK is null"));
    acquisition.TrackEvent("level_reached", {});
    EXPECT_TRUE(
        log.Contains("[KeLog - WARNING] Acquisition Module Tracking failed : AcquisitionSDK is null"));
}

TEST(TenjinSDKTest, WithoutAKey_EveryCallIsAnErrorAndNothingReachesTenjin) {
    engine::CaptureLog log;
    CoreWorld world{{}, {}, /*writeAsset=*/false};
    // The adapter is used directly, so no module stands in front of it to hold back calls after a
    // failed start.
    TenjinSDK sdk(world.Engine());
    sdk.SetIDHolder(world.ids);
    sdk.InitSDK();
    sdk.TrackEvent("level_reached", {{"level", "3"}});
    sdk.OptOutSDK();
    EXPECT_FALSE(sdk.HasApiKey());
    EXPECT_EQ(engine::TenjinSdkStandIn::Of(world.Engine()).InstanceCount(), 0u);
    // The unreadable asset is reported once, then InitSDK, TrackEvent and OptOutSDK add one error
    // each, in the order they were called.
    EXPECT_EQ(
        log.Texts(engine::LogLevel::Error),
        (std::vector<std::string>{"[KeLog - ERROR] Identifier asset \"KeIDHolder\" is missing or unreadable",
                                  "[KeLog - ERROR] Tenjin API Key: (null), unable to initialize SDK",
                                  "[KeLog - ERROR] Tenjin API Key: (null), Can't send event",
                                  "[KeLog - ERROR] Tenjin API Key: (null), unable to update SDK Consent"}));
}

TEST(TenjinSDKTest, InitBundleID_KeepsAndLogsBothIdentifiers) {
    engine::CaptureLog log;
    CoreWorld world{{}};
    // The lines checked below are written at debug level, so the level is set before the call.
    KeLog::Of(world.Engine()).SetLevel(KeLogLevel::DEBUG);
    TenjinSDK sdk(world.Engine());
    sdk.InitBundleID("com.test.ios", "com.test.android");
    EXPECT_EQ(sdk.IOSBundleID(), "com.test.ios");
    EXPECT_EQ(sdk.AndroidBundleID(), "com.test.android");
    EXPECT_TRUE(log.Contains("[KeLog - DEBUG] Acquisition Bundle ID iOS = com.test.ios"));
    EXPECT_TRUE(log.Contains("[KeLog - DEBUG] Acquisition Bundle ID Android = com.test.android"));
}

}  // namespace
