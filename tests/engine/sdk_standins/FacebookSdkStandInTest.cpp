#include <gtest/gtest.h>

#include "JournalLines.h"
#include "sdk_standins/BindSdkStandIns.h"
#include "sdk_standins/FacebookSdkStandIn.h"
#include "support/TestEngine.h"

using engine::FacebookSdkStandIn;

namespace {

struct FacebookSdkStandInTest : ::testing::Test {
    testing_support::TestEngine engine;
    // Initialised after the engine member it is bound to, so the order of these two members
    // matters.
    FacebookSdkStandIn& sdk = engine::BindSdkStandIns(*engine).facebook;
};

// The handler has to find the SDK already initialised, so the flag must be set before the handler
// is called. Further frames must not call it again.
TEST_F(FacebookSdkStandInTest, Init_CompletesOnALaterFrameAndThenCallsTheCompletionHandler) {
    int completions = 0;
    bool initializedAtCompletion = false;
    sdk.Init(
        [&] {
            ++completions;
            initializedAtCompletion = sdk.IsInitialized();
        },
        nullptr);
    EXPECT_FALSE(sdk.IsInitialized());
    EXPECT_EQ(completions, 0);

    engine->Step();
    EXPECT_TRUE(sdk.IsInitialized());
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(initializedAtCompletion);
    engine->StepFrames(3);
    EXPECT_EQ(completions, 1);
}

// Completion means that the attempt is over, not that it worked; callers have to ask
// IsInitialized.
TEST_F(FacebookSdkStandInTest, FailingInit_StillCompletesButLeavesTheSdkUninitialised) {
    sdk.SetInitializationFails(true);
    bool completed = false;
    sdk.Init([&] { completed = true; }, nullptr);
    engine->StepFrames(2);
    EXPECT_TRUE(completed);
    EXPECT_FALSE(sdk.IsInitialized());
}

// Handlers may be null: Init is given no completion handler here and still journals InitComplete.
TEST_F(FacebookSdkStandInTest, EveryCall_IsRememberedAndJournaledAsOneJsonLine) {
    std::vector<bool> hides;
    sdk.Init(nullptr, [&](bool shown) { hides.push_back(shown); });
    engine->Step();
    sdk.ActivateApp();
    sdk.LogAppEvent("ad_rewarded_shown", std::nullopt, {{"placement", "shop"}});
    sdk.LogAppEvent("ad_banner_shown", 2.5f, nullptr);
    sdk.RaiseHide(false);
    sdk.RaiseHide(true);

    EXPECT_EQ(hides, (std::vector<bool>{false, true}));
    EXPECT_EQ(sdk.ActivateAppCalls(), 1);
    ASSERT_EQ(sdk.LoggedEvents().size(), 2u);
    EXPECT_EQ(sdk.LoggedEvents()[0].parameters["placement"], "shop");
    EXPECT_EQ(sdk.LoggedEvents()[1].valueToSum, 2.5f);

    std::vector<nlohmann::json> entries = JournalEntries(sdk.JournalFile());
    // Init and its completion, one activation, two events and two hides make seven lines.
    ASSERT_EQ(entries.size(), 7u);
    std::vector<std::string> calls;
    calls.reserve(entries.size());
    for (const auto& entry : entries) {
        calls.push_back(entry["call"]);
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"Init", "InitComplete", "ActivateApp", "LogAppEvent",
                                               "LogAppEvent", "OnHideEngine", "OnHideEngine"}));
    EXPECT_EQ(entries[3]["name"], "ad_rewarded_shown");
    EXPECT_EQ(entries[3]["parameters"], (nlohmann::json{{"placement", "shop"}}));
    // An event without a value keeps the member in its journal entry, as null.
    EXPECT_TRUE(entries[3]["valueToSum"].is_null());
    // 2.5 is exact as a float and as a double, so plain equality holds after the conversion.
    EXPECT_EQ(entries[4]["valueToSum"], 2.5);
    EXPECT_TRUE(entries[0 + 1]["initialized"].get<bool>());
    EXPECT_TRUE(sdk.JournalFile().string().starts_with(engine->PersistentFolder().string()));
}

// The engine is destroyed at the end of the inner block before it has stepped a frame, so the
// pending completion is dropped, not run during teardown.
TEST_F(FacebookSdkStandInTest, EngineGoneWithInitPending_DoesNotCallTheHandler) {
    bool completed = false;
    {
        testing_support::TestEngine other;
        engine::BindSdkStandIns(*other).facebook.Init([&] { completed = true; }, nullptr);
    }
    EXPECT_FALSE(completed);
}

}  // namespace
