#include "sdk_standins/BindSdkStandIns.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "JournalLines.h"
#include "core/Log.h"
#include "sdk/OutsideServices.h"
#include "sdk_standins/FacebookSdkStandIn.h"
#include "sdk_standins/StandInJournal.h"
#include "sdk_standins/TenjinSdkStandIn.h"
#include "sdk_standins/TrackingAuthorizationStandIn.h"
#include "support/TestEngine.h"

using engine::TrackingStatus;

namespace {

TEST(BindSdkStandInsTest, Binding_PutsEachStandInBehindItsInterface_AndSaysOnceWhereTheyJournal) {
    // Capturing starts before the engine exists, so nothing logged during start-up or binding is
    // missed.
    engine::CaptureLog log;
    testing_support::TestEngine engine;
    const engine::SdkStandIns standIns = engine::BindSdkStandIns(*engine);

    engine::OutsideServices& services = engine::OutsideServices::Of(*engine);
    // Comparing addresses shows that the services hand out these very objects and not copies.
    EXPECT_EQ(&services.Analytics(), &standIns.facebook);
    EXPECT_EQ(&services.Attribution(), &standIns.tenjin);
    EXPECT_EQ(&services.TrackingAuthorization(), &standIns.trackingAuthorization);

    const std::filesystem::path folder = engine::StandInJournal::FolderOf(*engine);
    const std::string line =
        "Outside SDK calls (Facebook, Tenjin, tracking authorisation) go to local stand-ins "
        "(nothing leaves the machine); their journals are in " +
        folder.string();
    const auto infos = log.Texts(engine::LogLevel::Info);
    // The whole line has to match, and a count of 1 fails both when it is missing and when it is
    // logged again.
    EXPECT_EQ(std::count(infos.begin(), infos.end(), line), 1);
    for (const std::filesystem::path& file : {standIns.facebook.JournalFile(), standIns.tenjin.JournalFile(),
                                              standIns.trackingAuthorization.JournalFile()}) {
        EXPECT_EQ(file.parent_path(), folder);
    }
}

TEST(BindSdkStandInsTest, AStandInAskedForWhereNoneIsBound_StopsWithTheMissingBinding) {
    testing_support::TestEngine engine;
    EXPECT_DEATH(engine::FacebookSdkStandIn::Of(*engine), "analytics SDK bound to this engine is none");
    EXPECT_DEATH(engine::TenjinSdkStandIn::Of(*engine), "attribution SDK bound to this engine is none");
    EXPECT_DEATH(engine::TrackingAuthorizationStandIn::Of(*engine),
                 "tracking-authorisation platform interface bound to this engine is none");
}

TEST(TrackingAuthorizationStandInTest, HasNoPrompt_RecordsWhatItIsAsked_AndAnswersOnlyWhenTold) {
    testing_support::TestEngine engine;
    engine::TrackingAuthorizationStandIn& platform = engine::BindSdkStandIns(*engine).trackingAuthorization;
    EXPECT_FALSE(platform.PromptAvailable());
    EXPECT_EQ(platform.AdvertisingIdentifier(), "00000000-0000-0000-0000-000000000000");

    std::vector<std::pair<TrackingStatus, std::string>> answers;
    platform.SetDelegate([&](TrackingStatus status, const std::string& identifier) {
        answers.emplace_back(status, identifier);
    });
    platform.RegisterAppForAdNetworkAttribution();
    platform.ShowPrompt();
    EXPECT_EQ(platform.Calls(),
              (std::vector<std::string>{"RegisterAppForAdNetworkAttribution", "ShowPrompt"}));
    // ShowPrompt alone must not reach the delegate; an answer comes when the test calls Answer.
    EXPECT_TRUE(answers.empty());

    platform.Answer(TrackingStatus::Denied);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].first, TrackingStatus::Denied);
    EXPECT_EQ(answers[0].second, platform.AdvertisingIdentifier());

    const std::vector<nlohmann::json> journal = JournalEntries(platform.JournalFile());
    // Answer is journaled too, after the two requests, which makes three entries.
    ASSERT_EQ(journal.size(), 3u);
    EXPECT_EQ(journal[0],
              (nlohmann::json{{"call", "RegisterAppForAdNetworkAttribution"}, {"promptAvailable", false}}));
    // Only the call name is compared here, while the entries around it are compared whole.
    EXPECT_EQ(journal[1]["call"], "ShowPrompt");
    EXPECT_EQ(journal[2], (nlohmann::json{{"call", "Answer"}, {"status", "Denied"}}));
}

}  // namespace
