#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "IDAsset.h"
#include "core/Log.h"
#include "core/Node.h"
#include "core/Scene.h"
#include "framework/contexts/AppContext.h"
#include "inject/Context.h"
#include "publisher/acquisition/AcquisitionModule.h"
#include "publisher/core/PublisherState.h"
#include "publisher/service/BundleModuleTypes.h"
#include "publisher/service/SDKBundleLiteService.h"
#include "publisher/service/SDKBundlePackageInstaller.h"
#include "sdk_standins/BindSdkStandIns.h"
#include "sdk_standins/FacebookSdkStandIn.h"
#include "sdk_standins/TenjinSdkStandIn.h"
#include "support/TempFolder.h"
#include "support/TestEngine.h"

using Core::SDKBundleLite::IAcquisition;
using Core::SDKBundleLite::IAnalyticsAdapter;
using Core::SDKBundleLite::ISDKInitialization;
using Core::SDKBundleLite::SDKBundleLiteService;
using Core::SDKBundleLite::SDKBundlePackageInstaller;
using KeaSDK::KeaSDKCore;
using KeaSDK::KeaSDKCoreSettings;
using KeaSDK::ParameterMap;
using KeaSDK::StringMap;

namespace service_test {

// An acquisition module whose service fails, as an outside SDK may.
class FailingAcquisition final : public KeaSDK::ModuleWithConsent, public KeaSDK::IAcquisitionModule {
  public:
    void ConsentUpdate(bool status) override { _consentStatut = status; }
    void TrackEvent(const std::string&, const StringMap&) override {
        // The test expects a fixed message in the log, so this text must not show up there as an
        // error.
        throw std::runtime_error("socket closed");
    }
};

}  // namespace service_test

namespace {

// The App Context scene: the bundle's core on its node, then the application
// root with the bundle's installer in its list.
struct ServiceWorld {
    // Declared before the engine and so destroyed after it: the folder outlives the engine that
    // uses it as its resource root.
    testing_support::TempFolder resources;
    std::unique_ptr<testing_support::TestEngine> engine;
    // Stays null when the world is built without a core.
    KeaSDKCore* core = nullptr;
    Core::AppContext::AppRoot* appRoot = nullptr;

    explicit ServiceWorld(bool withCore = true, KeaSDK::ModuleTypes modules = {}) {
        // The asset has to be on disk before an engine is built on this folder. Holding the engine
        // by pointer lets its construction wait for that.
        publisher_testing::WriteIDAsset(resources.Path());
        engine = std::make_unique<testing_support::TestEngine>(resources.Path());
        engine::BindSdkStandIns(engine->Get());
        engine->LoadScene([&](engine::Scene& scene) {
            if (withCore) {
                // With the default empty module list the core still comes up with the Analytics,
                // AdsMediationModule and Acquisition modules, as the boot test expects.
                KeaSDKCoreSettings settings;
                settings.moduleTypes = std::move(modules);
                core = &KeaSDK::AddKeaSDKBundle(scene.CreateRoot("KeaSDK"), std::move(settings));
            }
            engine::Node& root = scene.CreateRoot("AppRoot");
            appRoot = &root.AddComponent<Core::AppContext::AppRoot>();
            auto& installer = root.AddChild("SDKBundle").AddComponent<SDKBundlePackageInstaller>();
            appRoot->Installers.emplace_back(&installer);
        });
    }
    engine::Engine& Engine() { return engine->Get(); }
    // Needs the root's context to exist; the tests come here after stepping at least two frames.
    engine::inject::InjectionBinder& Injection() { return appRoot->GetContext()->Injection(); }
    std::shared_ptr<SDKBundleLiteService> Service() {
        // The service is bound under an interface, and the cast gives access to its concrete
        // methods. It yields null if the bound object is of another type, so a test that depends
        // on the type asserts the result first.
        return std::dynamic_pointer_cast<SDKBundleLiteService>(Injection().Get<ISDKInitialization>());
    }
};

// Member order matters: the capture starts before the world so that boot lines are caught, and the
// two references are looked up in the engine the world has built.
struct SDKBundleLiteServiceTest : ::testing::Test {
    engine::CaptureLog log;
    ServiceWorld world;
    engine::FacebookSdkStandIn& fb = engine::FacebookSdkStandIn::Of(world.Engine());
    engine::TenjinSdkStandIn& tenjin = engine::TenjinSdkStandIn::Of(world.Engine());

    SDKBundleLiteServiceTest() { world.Engine().StepFrames(3); }  // boot, consent, Facebook's start
};

TEST_F(SDKBundleLiteServiceTest, TheBootStep_HandsTheServiceToTheCoreAndTheConsentProcessSettles) {
    std::shared_ptr<SDKBundleLiteService> service = world.Service();
    ASSERT_TRUE(service);
    EXPECT_EQ(service->CoreInUse(), world.core);
    EXPECT_TRUE(log.ContainsPart("[CONTEXT::Execute] Core.Commands.InjectCommand"));
    EXPECT_TRUE(log.ContainsPart("SDKBundle (Core.SDKBundleLite.SDKBundlePackageInstaller)"));

    // The authored grant settles consent for every module without asking.
    EXPECT_TRUE(service->IsConsentLaw());
    // Compared as one whole value, so an extra or missing module fails as well as a wrong consent
    // flag.
    EXPECT_EQ(KeaSDK::PublisherState(world.Engine()),
              (nlohmann::json{
                  {"modules", {{"Analytics", true}, {"AdsMediationModule", true}, {"Acquisition", true}}},
                  {"interpreter", true}}));
    EXPECT_TRUE(fb.IsInitialized());
    // Must end the test on null, because the next line dereferences the instance.
    ASSERT_NE(tenjin.FindInstance(publisher_testing::TestTenjinKey), nullptr);
    EXPECT_TRUE(tenjin.FindInstance(publisher_testing::TestTenjinKey)->Connected());
    // The ads module is listed with consent above even though no mediation SDK is present; the
    // absence shows up as this warning.
    EXPECT_TRUE(log.Contains("[KeLog - WARNING] No ads mediation SDK detected"));
}

// Both contracts must resolve to the same object, which is compared after the same downcast. Since
// IAcquisition has no binding, the acquisition tests call the concrete service instead.
TEST_F(SDKBundleLiteServiceTest, OneInstance_AnswersBothBoundContractsAndAcquisitionIsNotBound) {
    EXPECT_EQ(std::dynamic_pointer_cast<SDKBundleLiteService>(world.Injection().Get<IAnalyticsAdapter>()),
              world.Service());
    EXPECT_FALSE(world.Injection().HasBinding<IAcquisition>());
}

TEST_F(SDKBundleLiteServiceTest, TrackEvent_WithASpecificNetwork_StillReachesEveryNetwork) {
    world.Injection().Get<IAnalyticsAdapter>()->TrackEvent("level_up", ParameterMap{{"level", 2}},
                                                           std::string("Firebase"));
    ASSERT_EQ(fb.LoggedEvents().size(), 1u);
    EXPECT_EQ(fb.LoggedEvents()[0].name, "level_up");
    EXPECT_EQ(fb.LoggedEvents()[0].parameters, (nlohmann::ordered_json{{"level", 2}}));
    EXPECT_FALSE(log.ContainsPart("Event have specific network"));
}

TEST_F(SDKBundleLiteServiceTest, TheKeaSdkOnlyTrackers_WarnAndTrackNothing) {
    auto analytics = world.Injection().Get<IAnalyticsAdapter>();
    const std::function<void()> calls[] = {
        [&] { analytics->TrackLevelAchieved(3); },
        [&] { analytics->TrackUnitUnlocked(7); },
        [&] { analytics->TrackBonusDisplayed("chest"); },
        [&] { analytics->TrackBonusClicked("chest"); },
    };
    for (const auto& call : calls) {
        // Sets earlier lines aside, boot lines included, so the count below belongs to this call.
        log.TakeNew();
        call();
        auto lines = log.TakeNew();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].level, engine::LogLevel::Warning);
        EXPECT_EQ(lines[0].text, "Available in Kea SDK");
    }
    EXPECT_TRUE(fb.LoggedEvents().empty());
}

TEST_F(SDKBundleLiteServiceTest, AcquisitionTrackEvent_SendsExactlyTheOneParameterGiven) {
    std::shared_ptr<SDKBundleLiteService> service = world.Service();
    // Booting has already connected Tenjin, so calls are counted from this point and the event
    // must add exactly one.
    const size_t before = tenjin.Calls().size();
    service->AcquisitionTrackEvent("level_reached", "level", "3");
    ASSERT_EQ(tenjin.Calls().size(), before + 1);
    EXPECT_EQ(tenjin.Calls().back().name, "SendEvent");
    EXPECT_EQ(tenjin.Calls().back().eventName, "level_reached");
    EXPECT_EQ(tenjin.Calls().back().value, "3");
}

// Consent was granted at boot and is withdrawn here for one module, found by its identifier. That
// must be enough to stop the next event before it reaches the SDK, leaving a warning in the log.
TEST_F(SDKBundleLiteServiceTest, AcquisitionTrackEvent_WithoutTheModulesConsent_IsDroppedWithItsWarning) {
    for (const auto& module : world.core->ConsentModules()) {
        if (module->Identifier() == "Acquisition") {
            module->ConsentUpdate(false);
        }
    }
    const size_t before = tenjin.Calls().size();  // the refusal opted Tenjin out
    world.Service()->AcquisitionTrackEvent("level_reached", "level", "3");
    EXPECT_EQ(tenjin.Calls().size(), before);
    EXPECT_TRUE(log.Contains("[KeLog - WARNING] Event not tracked because module does not have consent."));
}

// An exception from a module must not escape the service. Both overloads, the single pair and the
// map, have to catch it and log the same fixed text, so two calls give two equal errors.
TEST(SDKBundleLiteServiceErrorsTest, AFailureWhileForwardingAcquisition_IsLoggedAsNoInternetConnection) {
    engine::CaptureLog log;
    ServiceWorld world(
        true, {KeaSDK::ModuleType::Of<service_test::FailingAcquisition>(KeaSDK::MainModule::Acquisition)});
    // Two frames cover boot and consent; the fixture's third is for Facebook's start, which does
    // not matter here.
    world.Engine().StepFrames(2);
    std::shared_ptr<SDKBundleLiteService> service = world.Service();
    service->AcquisitionTrackEvent("level_reached", "level", "3");
    service->AcquisitionTrackEvent("level_reached", StringMap{{"level", "3"}});
    EXPECT_EQ(log.Texts(engine::LogLevel::Error),
              (std::vector<std::string>{"No internet connection", "No internet connection"}));
}

// The service must still be bound and resolvable when the scene has no core. It reports the
// absence in the log, holds a null core and answers false about the consent law.
TEST(SDKBundleLiteServiceErrorsTest, WithoutACore_TheServiceSaysWhyAndDropsItsCalls) {
    engine::CaptureLog log;
    ServiceWorld world(false);
    world.Engine().StepFrames(2);
    std::shared_ptr<SDKBundleLiteService> service = world.Service();
    ASSERT_TRUE(service);
    EXPECT_EQ(service->CoreInUse(), nullptr);
    EXPECT_TRUE(log.ContainsPart("SDKBundleLiteService: no KeaSDKCore"));
    // No check follows these two calls directly: the point is that they return without throwing or
    // touching the null core.
    service->TrackEvent("level_up", std::nullopt);
    service->AcquisitionTrackEvent("level_reached", "level", "3");
    EXPECT_FALSE(service->IsConsentLaw());
}

}  // namespace
