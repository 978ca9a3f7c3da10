// The consent process end to end: the applicable law from geolocation, the
// stored record or the overrides; popups; applying consents to modules, the
// file and the host.

#include <gtest/gtest.h>

#include <functional>

#include "ConsentWorld.h"
#include "core/StoredSettings.h"
#include "publisher/consent/ConsentState.h"
#include "publisher/core/KeLog.h"

using namespace KeaSDK;
using consent_testing::ConsentWorld;

namespace {

using consent_testing::AllModules;
using consent_testing::Keys;
using consent_testing::Record;
using consent_testing::Values;

// Each test gets its own world: a local server, an engine with its persistent folder, the modules
// and a recording host. A test picks the server's answer or writes a record, starts the world,
// lets it settle, and then compares the modules' updates, the host's count and the saved file.
// Restart() keeps the folder, so tests that loop over cases clear it themselves.
struct ConsentProcessTest : ::testing::Test {
    ConsentWorld world;
};

TEST_F(ConsentProcessTest, LawNone_GrantsEveryModule_WithoutAPopup) {
    world.UseRoute("none");
    world.Start();
    ASSERT_TRUE(world.Settle());
    EXPECT_EQ(world.Popup("GDPRCanvas"), nullptr);
    for (size_t i = 0; i < AllModules.size(); ++i) {
        // The whole list is compared, so a second update with the same value would fail as well.
        EXPECT_EQ(world.Updates(i), Values{true}) << AllModules[i];
    }
    EXPECT_EQ(world.protocol->accepted, 1);
    EXPECT_EQ(world.File(), (Record{"NONE", "OPTIN", AllModules, Values{true, true, true}}));
    EXPECT_TRUE(world.log.Contains("[KeLog - INFOS] IP Geolocation request succeed with law: NONE"));
    EXPECT_TRUE(world.log.Contains("[KeLog - INFOS] Law detected with Geolocation : NONE"));
}

TEST_F(ConsentProcessTest, LawGdpr_SavesUnknownFirst_ThenValidationGrantsEveryModule) {
    world.UseRoute("gdpr");
    world.Start();
    ASSERT_TRUE(world.Settle());
    ASSERT_NE(world.Popup("GDPRCanvas"), nullptr);
    // The law is saved before the popup shows; nothing is applied while it is open.
    EXPECT_EQ(world.File(), (Record{"GDPR", "UNKNOWN", AllModules, Values{false, false, false}}));
    EXPECT_EQ(world.protocol->accepted, 0);
    // An empty list means no update at all, which differs from an update that refused consent.
    EXPECT_TRUE(world.Updates(0).empty());
    EXPECT_TRUE(world.log.Contains("[KeLog - INFOS] Law GDPRConsentLaw is managed in Bundle"));
    EXPECT_TRUE(world.log.Contains("[KeLog - INFOS] ClassName: GDPRConsentLaw"));

    world.engine->Get().Step();  // the popup's first frame
    ASSERT_TRUE(world.Press("GDPRCanvas", "Popup/Panel/ConsentSlider/Toggle"));
    ASSERT_TRUE(world.Press("GDPRCanvas", "Popup/Panel/ConfirmSlider/Toggle"));
    ASSERT_TRUE(world.Press("GDPRCanvas", "Popup/Panel/ValidateButton"));
    world.engine->Get().Step();

    EXPECT_EQ(world.Popup("GDPRCanvas"), nullptr);
    for (size_t i = 0; i < AllModules.size(); ++i) {
        EXPECT_EQ(world.Updates(i), Values{true}) << AllModules[i];
    }
    EXPECT_EQ(world.protocol->accepted, 1);
    // Saved before the host heard of it.
    ASSERT_EQ(world.protocol->filesSeen.size(), 1u);
    // filesSeen holds the record as it stood on disk when the host was called. Already finding
    // OPTIN there proves the order; comparing it with the file afterwards shows that nothing was
    // rewritten later.
    EXPECT_EQ(world.protocol->filesSeen[0], (Record{"GDPR", "OPTIN", AllModules, Values{true, true, true}}));
    EXPECT_EQ(world.File(), world.protocol->filesSeen[0]);
    // Granted consent passes the tracking step, which answers at once here.
    EXPECT_TRUE(
        world.log.Contains("[KeLog - INFOS] [IDFA Module] IDFA Process asked, call IDFATrackerFeature"));
    EXPECT_TRUE(
        world.log.Contains("[KeLog - INFOS] [IDFA Module] In UserConsentFeature, in AuthorizationReceived"));
}

TEST_F(ConsentProcessTest, LawCcpaUnknown_StopsWithoutTouchingModulesOrHost) {
    world.UseRoute("ccpa");
    world.Start();
    ASSERT_TRUE(world.Settle());
    // Ten further frames give a late popup or update the chance to show up before the checks that
    // nothing happened.
    world.engine->Get().StepFrames(10);
    EXPECT_EQ(world.Popup("GDPRCanvas"), nullptr);
    EXPECT_TRUE(world.Updates(0).empty());
    EXPECT_EQ(world.protocol->accepted, 0);
    EXPECT_EQ(world.feature->UserData().ConsentStatus, Status::UNKNOWN);
    // The law is kept although the process stopped: the file names CCPA, with status UNKNOWN and
    // every consent false.
    EXPECT_EQ(world.File(), (Record{"CCPA", "UNKNOWN", AllModules, Values{false, false, false}}));
}

TEST_F(ConsentProcessTest, StoredConsents_AreAppliedWithoutAskingTheNetwork) {
    // An opt-out with mixed values, so the checks below can tell a module's own stored choice from
    // a blanket grant or refusal.
    world.WriteFile(Record{"GDPR", "OPTOUT", Keys{"Analytics", "AdsMediation", "Acquisition"},
                           Values{true, false, true}});
    world.Start();
    ASSERT_TRUE(world.Settle());
    // The server counts its requests, so zero shows that the stored record replaced the lookup
    // rather than merely winning over its answer.
    EXPECT_EQ(world.requests, 0);
    EXPECT_EQ(world.Popup("GDPRCanvas"), nullptr);
    EXPECT_EQ(world.Updates(0), Values{true});
    EXPECT_EQ(world.Updates(1), Values{false});
    EXPECT_EQ(world.Updates(2), Values{true});
    EXPECT_EQ(world.protocol->accepted, 1);
    EXPECT_EQ(world.File(), (Record{"GDPR", "OPTOUT", AllModules, Values{true, false, true}}));
}

// No usable answer: a user without law; starting consents applied, UNKNOWN
// kept, so the next start asks again.
TEST_F(ConsentProcessTest, NoGeolocationAnswer_AppliesStartingConsents_AndAsksAgainNextStart) {
    // Nothing listens on this port, so the connection itself fails, unlike the cases where the
    // server gives a bad answer.
    const std::string closed =
        "http://127.0.0.1:" + std::to_string(testing_support::ClosedLoopbackPort()) + "/x";
    const std::string elsewhere = "http://geo.localhost:" + std::to_string(world.server.Port()) + "/none";
    struct Case {
        const char* name;
        std::string endpoint;
        std::string reason;
    };
    const Case cases[] = {
        {"HTTP 500", world.server.Address() + "/error", "HTTP status 500"},
        {"not JSON", world.server.Address() + "/text", "the answer is not a JSON object"},
        {"closed port", closed, ""},
        {"no endpoint", "", "no IP-geolocation endpoint is configured"},
        // Anyone on the path could answer plain http: only this machine may be asked so. (The
        // name is not this machine's; libcurl happens to send it to the server, which answers NONE.)
        {"plain http elsewhere", elsewhere,
         "the endpoint " + elsewhere +
             "/iploc/ is refused: plain http is accepted only for this machine, use https"},
        {"plain http redirected", world.server.Address() + "/moved", "Maximum (0) redirects followed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world.Restart();
        // Each case must begin without a record, or the file saved by the previous one would be
        // loaded here.
        std::filesystem::remove_all(world.engine->Get().PersistentFolder());
        world.UseEndpoint(c.endpoint);
        world.Start();
        ASSERT_TRUE(world.Settle());
        // The closed port has an empty reason, so for that case only the fixed start of the line
        // is checked.
        EXPECT_TRUE(world.log.ContainsPart("[KeLog - INFOS] IP Geolocation request failed: " + c.reason))
            << testing::PrintToString(world.log.Texts());
        EXPECT_TRUE(world.log.Contains("[KeLog - WARNING] Can't get Geolocation from server"));
        EXPECT_EQ(world.Popup("GDPRCanvas"), nullptr);
        // The starting consents are false, and they are sent as one real update: modules and host
        // both hear of the outcome even when no law is known.
        EXPECT_EQ(world.Updates(0), Values{false});
        EXPECT_EQ(world.protocol->accepted, 1);
        EXPECT_EQ(world.File(), (Record{"", "UNKNOWN", AllModules, Values{false, false, false}}));
    }
    // The next start, with the network back, asks again.
    world.Restart();
    // The folder is not cleared this time, so this start loads the UNKNOWN record of the last
    // case. That record must not count as an answer.
    world.UseRoute("none");
    // The cases above may have used the same server, so only the growth of the count is checked.
    const int before = world.requests;
    world.Start();
    ASSERT_TRUE(world.Settle());
    EXPECT_EQ(world.requests, before + 1);
    EXPECT_EQ(world.File()->applicableLaw, "NONE");
}

TEST_F(ConsentProcessTest, SlowAnswer_KeepsFramesRunning_ThenShowsThePopup) {
    world.UseRoute("slow");
    world.Start();
    // Too few frames for the slow answer to arrive. That they return at all shows the request does
    // not block the frame loop.
    world.engine->Get().StepFrames(5);
    EXPECT_EQ(world.Popup("GDPRCanvas"), nullptr);  // still waiting, frames going on
    ASSERT_TRUE(world.Settle());
    EXPECT_NE(world.Popup("GDPRCanvas"), nullptr);
}

TEST_F(ConsentProcessTest, EarlierVersionAgreement_GrantsWithoutGeolocation) {
    // Set before the start, because the old agreement is looked at when the process runs. The
    // server would answer GDPR, so a popup or a request would show that the agreement had been
    // missed. The outcome is saved as law NONE with OPTIN.
    world.engine->Get().Settings().SetInt("sdkbundle_gdpr_agreement", 1);
    world.UseRoute("gdpr");
    world.Start();
    ASSERT_TRUE(world.Settle());
    EXPECT_EQ(world.requests, 0);
    EXPECT_EQ(world.Updates(0), Values{true});
    EXPECT_EQ(world.File(), (Record{"NONE", "OPTIN", AllModules, Values{true, true, true}}));
    EXPECT_EQ(world.Popup("GDPRCanvas"), nullptr);
}

TEST_F(ConsentProcessTest, TestOverrideGdpr_OnAFreshInstall_ShowsThePopupWithoutGeolocation) {
    // The route says NONE, which opens no popup, so the popup below can only come from the
    // override.
    world.UseRoute("none");
    world.Start(false, LawBehaviour::GDPR);
    ASSERT_TRUE(world.Settle());
    EXPECT_EQ(world.requests, 0);
    EXPECT_NE(world.Popup("GDPRCanvas"), nullptr);
}

// The process runs once both the modules and the protocol are there,
// whichever comes last, and the outcome does not depend on the order.
TEST_F(ConsentProcessTest, ProtocolAndModuleList_InEitherOrder_GiveTheSameOutcome) {
    // The protocol can come before the module list, after it but before the first frame, or after
    // that frame. These are the three points at which the second of the two inputs may arrive.
    enum class Order { ProtocolFirst, ProtocolBeforeFirstFrame, ProtocolAfterFirstFrame };
    for (Order order :
         {Order::ProtocolFirst, Order::ProtocolBeforeFirstFrame, Order::ProtocolAfterFirstFrame}) {
        SCOPED_TRACE(static_cast<int>(order));
        world.Restart();
        std::filesystem::remove_all(world.engine->Get().PersistentFolder());
        world.UseRoute("none");
        world.Build();
        if (order == Order::ProtocolFirst) {
            // Added by hand because AddFeature() also passes the module list, which has to come
            // after the protocol in this order.
            world.feature = &world.core->AddComponent<UserConsentFeature>();
            world.SetProtocol();
            EXPECT_EQ(world.requests, 0);  // no module list yet: nothing runs
            std::vector<engine::Handle<ModuleWithConsent>> handles(world.modules.begin(),
                                                                   world.modules.end());
            world.feature->InitModuleList(handles, false, LawBehaviour::DEFAULT);
            world.engine->Get().Step();
        } else {
            world.AddFeature();
            // With the list in place and no protocol, the process is put off rather than dropped.
            // This warning is the sign of it, and SetProtocol() below picks the work up.
            EXPECT_TRUE(
                world.log.Contains("[KeLog - WARNING] Protocol not set yet. ProcessConsent will be called "
                                   "when SetProtocol is called"));
            if (order == Order::ProtocolAfterFirstFrame) {
                world.engine->Get().Step();
            }
            world.SetProtocol();
        }
        ASSERT_TRUE(world.Settle());
        // Exactly one call: neither input may start a second run when the other is already there.
        EXPECT_EQ(world.protocol->accepted, 1);
        EXPECT_EQ(world.Updates(0), Values{true});
        EXPECT_EQ(world.File(), (Record{"NONE", "OPTIN", AllModules, Values{true, true, true}}));
    }
}

TEST_F(ConsentProcessTest, ModulesNoLongerRegistered_AreDroppedAtTheNextUpdate) {
    // The module that is gone sits in the middle with a value of its own. Dropping it must remove
    // name and value together: a shift by one would give AdsMediation the old true instead of its
    // false.
    world.WriteFile(Record{"GDPR", "OPTIN", Keys{"Analytics", "OldNetwork", "AdsMediation", "Acquisition"},
                           Values{true, true, false, true}});
    world.Start();
    ASSERT_TRUE(world.Settle());
    EXPECT_EQ(world.File(), (Record{"GDPR", "OPTIN", AllModules, Values{true, false, true}}));
    EXPECT_TRUE(world.log.Contains(
        "[KeLog - INFOS] Module list changed. Need to update UserData with updated Dictionary"));
    EXPECT_EQ(world.Updates(1), Values{false});
}

TEST_F(ConsentProcessTest, WithoutProtocol_AnUpdateStillReachesModulesAndTheFile) {
    world.WriteFile(Record{"GDPR", "OPTIN", AllModules, Values{true, true, true}});
    world.Build();
    world.AddFeature();
    world.engine->Get().Step();
    // An opt-out validated before any host set its protocol.
    world.feature->TriggerOptOutPopup();
    world.engine->Get().Step();
    // The law comes from the loaded record, so the popup can open although the process has not
    // run.
    ASSERT_TRUE(world.Press("GDPROptOutCanvas", "Popup/Panel/ValidateButton"));
    EXPECT_TRUE(world.log.Contains(
        "[KeLog - WARNING] You need to use SetProtocol(ConsentLawProtocol protocol) to process consent"));
    // One entry only: without a protocol the stored grants were not applied at the start, so this
    // true comes from the popup.
    EXPECT_EQ(world.Updates(0), Values{true});
    EXPECT_EQ(world.File(), (Record{"GDPR", "OPTOUT", AllModules, Values{true, true, true}}));
}

TEST_F(ConsentProcessTest, TrackingPrompt_WhereAvailable_IsAskedOnce_AndItsAnswerIsKept) {
    world.Build();
    auto& platform = engine::TrackingAuthorizationStandIn::Of(world.engine->Get());
    // Must be set before the process runs, since without a prompt the tracking step answers at
    // once and nothing would wait.
    platform.SetPromptAvailable(true);
    world.WriteFile(Record{"GDPR", "OPTIN", AllModules, Values{true, true, true}});
    world.AddFeature();
    world.engine->Get().Step();
    world.SetProtocol();
    // The prompt is up: consents wait for its answer.
    EXPECT_EQ(platform.Calls(),
              (std::vector<std::string>{"RegisterAppForAdNetworkAttribution", "ShowPrompt"}));
    EXPECT_EQ(world.protocol->accepted, 0);
    engine::StoredSettings& settings = world.engine->Get().Settings();
    // The flag is already stored while the prompt is still open; the closed flag and the answer
    // follow only after Answer().
    EXPECT_EQ(settings.GetInt("FIRST_IDFA_POPUP_DISPLAY"), 1);

    // The answer runs the rest of the process inside this call: the host's count goes from 0 to 1
    // with no frame stepped.
    platform.Answer(engine::TrackingStatus::Denied);
    EXPECT_EQ(world.protocol->accepted, 1);
    EXPECT_EQ(world.Updates(0), Values{true});  // the answer does not change consents
    EXPECT_EQ(settings.GetInt("IDFA_POPUP_CLOSED"), 1);
    EXPECT_EQ(settings.GetString("AUTH_STATUS"), "DENIED");

    // Next start: the stored answer is reported at once (letter case aside).
    settings.SetString("AUTH_STATUS", "denied");
    // Restart() brings up a new engine that reads its settings from storage, so the changed text
    // has to be saved first.
    settings.Save();
    world.Restart();
    engine::TrackingAuthorizationStandIn::Of(world.engine->Get()).SetPromptAvailable(true);
    world.Start();
    ASSERT_TRUE(world.Settle());
    EXPECT_EQ(world.protocol->accepted, 1);
    EXPECT_TRUE(engine::TrackingAuthorizationStandIn::Of(world.engine->Get()).Calls().empty());
}

// The publisher lines of whole runs at the most verbose level, in order.
TEST_F(ConsentProcessTest, PublisherLog_OfWholeRuns_AtDebugLevel) {
    using Lines = std::vector<std::string>;
    // Joins the shared blocks of lines in the order given, so each case below reads as the
    // sequence of its stages.
    const auto concat = [](std::initializer_list<Lines> parts) {
        Lines all;
        for (const Lines& part : parts) {
            all.insert(all.end(), part.begin(), part.end());
        }
        return all;
    };
    const Lines noOverride = {"[KeLog - DEBUG] Law behaviour is DEFAULT or user already has law set"};
    const Lines start = {
        "[KeLog - WARNING] Protocol not set yet. ProcessConsent will be called when SetProtocol is called",
        "[KeLog - DEBUG] Start UserConsent = ManagedLaw is null ? False",
        "[KeLog - DEBUG] Variable Find with ConsentLaw Type = GDPRConsentLaw",
        "[KeLog - DEBUG] Variable Find with ConsentLaw Type = CCPAConsentLaw",
    };
    // Kept apart from the start block because a run with a stored record does not log it.
    const Lines noFile = {"[KeLog - WARNING] No consent file yet: consent starts from the defaults"};
    // A run logs either this block or the single line of noTracking: granted consent goes through
    // the tracking step, an opt-out goes straight to the update.
    const Lines tracking = {
        "[KeLog - INFOS] [IDFA Module] IDFA Process asked, call IDFATrackerFeature",
        "[KeLog - DEBUG] Not iOS, going into callback",
        "[KeLog - INFOS] [IDFA Module] In UserConsentFeature, in AuthorizationReceived",
    };
    const Lines noTracking = {
        "[KeLog - INFOS] [IDFA Module] IDFA Process not ask, call directly LaunchUpdateConsent"};
    // The lines of an update that drops no module: one for each module in map order, then the
    // closing line. The first case expects the block twice, once for the validation and once for
    // the opt-out.
    Lines allHere;
    for (const std::string& module : AllModules) {
        allHere.push_back("[KeLog - DEBUG] Module " + module + " is still here. No need to delete it");
    }
    allHere.push_back("[KeLog - INFOS] Module list did not changed");

    // The lines are everything the run may log from the publisher, so adding, removing or moving a
    // log call means changing them here.
    struct Case {
        const char* name;
        std::function<void()> run;
        Lines lines;
    };
    const Case cases[] = {
        {"geolocated GDPR, validated, then opted out",
         [&] {
             // Goes through both popups in one run, so the expected lines show the tracking step
             // for the grant and its absence for the later opt-out.
             world.UseRoute("gdpr");
             world.Start();
             ASSERT_TRUE(world.Settle());
             world.engine->Get().Step();
             ASSERT_TRUE(world.Press("GDPRCanvas", "Popup/Panel/ConsentSlider/Toggle"));
             ASSERT_TRUE(world.Press("GDPRCanvas", "Popup/Panel/ConfirmSlider/Toggle"));
             ASSERT_TRUE(world.Press("GDPRCanvas", "Popup/Panel/ValidateButton"));
             world.engine->Get().Step();
             world.feature->TriggerOptOutPopup();
             world.engine->Get().Step();
             ASSERT_TRUE(world.Press("GDPROptOutCanvas", "Popup/Panel/ValidateButton"));
         },
         concat({noOverride,
                 start,
                 noFile,
                 {"[KeLog - INFOS] IP Geolocation request start...",
                  "[KeLog - INFOS] IP Geolocation request succeed with law: GDPR",
                  "[KeLog - INFOS] Law detected with Geolocation : GDPR",
                  "[KeLog - DEBUG] managedLaw is null ? False",
                  "[KeLog - INFOS] Law GDPRConsentLaw is managed in Bundle",
                  "[KeLog - INFOS] ClassName: GDPRConsentLaw", "[KeLog - INFOS] User consent set to UNKNOWN"},
                 tracking,
                 allHere,
                 noTracking,
                 allHere})},
        {"granted by the host, no law",
         [&] {
             // The endpoint is empty, yet no failed request appears among the expected lines: a
             // grant by the host skips the lookup altogether.
             world.UseEndpoint("");
             world.Start(true);
             ASSERT_TRUE(world.Settle());
         },
         concat({{"[KeLog - DEBUG] UserConsentModule initialize with full Consent"},
                 noOverride,
                 start,
                 noFile,
                 {"[KeLog - DEBUG] managedLaw is null ? False",
                  "[KeLog - DEBUG] No Law concerned for this user"},
                 tracking,
                 allHere})},
        {"stored opt-out with a module gone",
         [&] {
             world.WriteFile(Record{"GDPR", "OPTOUT", Keys{"Analytics", "AdsMediation", "Old", "Acquisition"},
                                    Values{true, true, true, true}});
             world.Start();
             ASSERT_TRUE(world.Settle());
         },
         concat({noOverride,
                 start,
                 {"[KeLog - DEBUG] managedLaw is null ? False",
                  "[KeLog - INFOS] Law GDPRConsentLaw is managed in Bundle"},
                 noTracking,
                 {"[KeLog - DEBUG] Module Analytics is still here. No need to delete it",
                  "[KeLog - DEBUG] Module AdsMediation is still here. No need to delete it",
                  "[KeLog - DEBUG] Module Acquisition is still here. No need to delete it",
                  // Loaded after the registered modules, so last in the map.
                  "[KeLog - DEBUG] Module Old got removed. Need to delete it from SaveFile and userData",
                  "[KeLog - DEBUG] Remove Old from user_data",
                  "[KeLog - INFOS] Module list changed. Need to update UserData with updated Dictionary"}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world.Restart();
        std::filesystem::remove_all(world.engine->Get().PersistentFolder());
        // The level belongs to the engine, so it is set after the restart that replaces it and
        // before the run, whose first lines are already at DEBUG level.
        KeLog::Of(world.engine->Get()).SetLevel(KeLogLevel::DEBUG);
        c.run();
        Lines lines;
        for (const std::string& text : world.log.Texts()) {
            // Other parts of the engine write to the same log, so only lines with the publisher's
            // prefix are kept. Their order is left as it was.
            if (text.starts_with("[KeLog - ")) {
                lines.push_back(text);
            }
        }
        EXPECT_EQ(lines, c.lines);
    }
}

TEST_F(ConsentProcessTest, ConsentState_ForTheDriver) {
    world.UseRoute("none");
    world.Start();
    ASSERT_TRUE(world.Settle());
    // Parsed values are compared rather than text, so spacing and the order of the members do not
    // matter.
    EXPECT_EQ(ConsentStateJson(world.feature), nlohmann::json::parse(R"({"law":"NONE","status":"OPTIN",
                 "modules":{"Analytics":true,"AdsMediation":true,"Acquisition":true}})"));
    // With no feature the result is still a full object with an empty law, UNKNOWN and no modules,
    // so a reader finds the same three members in both cases.
    EXPECT_EQ(ConsentStateJson(nullptr),
              nlohmann::json::parse(R"({"law":"","status":"UNKNOWN","modules":{}})"));
}

}  // namespace
