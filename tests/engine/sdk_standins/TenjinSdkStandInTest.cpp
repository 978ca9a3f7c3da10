#include <gtest/gtest.h>

#include "JournalLines.h"
#include "sdk_standins/BindSdkStandIns.h"
#include "sdk_standins/TenjinSdkStandIn.h"
#include "support/TestEngine.h"

using engine::TenjinSdkStandIn;

namespace {

struct TenjinSdkStandInTest : ::testing::Test {
    testing_support::TestEngine engine;
    TenjinSdkStandIn& sdk = engine::BindSdkStandIns(*engine).tenjin;
};

// Asking again with a known key gives the same object, so three requests with two keys leave two
// instances. FindInstance returns null for an unknown key.
TEST_F(TenjinSdkStandInTest, GetInstance_GivesOneInstancePerKey) {
    TenjinSdkStandIn::Instance& first = sdk.GetInstance("key-a");
    EXPECT_EQ(&sdk.GetInstance("key-a"), &first);
    EXPECT_NE(&sdk.GetInstance("key-b"), &first);
    EXPECT_EQ(sdk.InstanceCount(), 2u);
    EXPECT_EQ(sdk.FindInstance("key-a"), &first);
    EXPECT_EQ(sdk.FindInstance("nope"), nullptr);
}

TEST_F(TenjinSdkStandInTest, Calls_AreRememberedInOrderWithTheirInstanceAndState) {
    TenjinSdkStandIn::Instance& tenjin = sdk.GetInstance("secret-key");
    tenjin.OptIn();
    tenjin.Connect();
    tenjin.SendEvent("level", "3");
    tenjin.SendEvent("tutorial_done");
    EXPECT_TRUE(tenjin.OptedIn());
    EXPECT_TRUE(tenjin.Connected());
    tenjin.OptOut();
    EXPECT_FALSE(tenjin.OptedIn());

    const auto& calls = sdk.Calls();
    // Fetching the instance is not in this list, so the first of the five is OptIn.
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(calls[0].name, "OptIn");
    EXPECT_EQ(calls[1].name, "Connect");
    EXPECT_EQ(calls[2].name, "SendEvent");
    EXPECT_EQ(calls[2].eventName, "level");
    EXPECT_EQ(calls[2].value, "3");
    // An event sent without a value is kept as having none, which differs from an empty text.
    EXPECT_EQ(calls[3].value, std::nullopt);
    EXPECT_EQ(calls[4].name, "OptOut");
    for (const auto& call : calls) {
        EXPECT_EQ(call.instanceKey, "secret-key");
    }
}

TEST_F(TenjinSdkStandInTest, Journal_HoldsEveryCallButNeverTheKey) {
    TenjinSdkStandIn::Instance& tenjin = sdk.GetInstance("secret-key");
    tenjin.OptIn();
    tenjin.SendEvent("level", "3");

    std::vector<std::string> lines = JournalTexts(sdk.JournalFile());
    // Unlike the list in memory, the journal also has a line for getInstance, so two calls on the
    // instance give three lines.
    ASSERT_EQ(lines.size(), 3u);
    for (const std::string& line : lines) {
        // Searching the raw text finds the key under whatever member name it might be written.
        EXPECT_EQ(line.find("secret-key"), std::string::npos) << line;
    }
    std::vector<nlohmann::json> entries = JournalEntries(sdk.JournalFile());
    EXPECT_EQ(entries[0]["call"], "getInstance");
    EXPECT_EQ(entries[1]["call"], "OptIn");
    EXPECT_EQ(entries[2], (nlohmann::json{{"call", "SendEvent"}, {"event", "level"}, {"value", "3"}}));
}

}  // namespace
