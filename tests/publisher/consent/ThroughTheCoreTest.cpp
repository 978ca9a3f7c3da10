// The consent feature as the publisher core makes and drives it: the core's
// modules, its SetProtocol and TriggerOptOut.

#include <gtest/gtest.h>

#include "ConsentWorld.h"
#include "publisher/consent/ConsentFeatures.h"
#include "publisher/core/KeaSDKCore.h"

using namespace KeaSDK;
using consent_testing::ConsentWorld;
using consent_testing::TestModule;

namespace {

// Follows one player from the first popup to a later opt-out of a single module, with the core in
// place of the world's own Build and AddFeature.
TEST(ThroughTheCoreTest, GdprUser_ValidatesThenOptsOutOfOneModule) {
    ConsentWorld world;
    world.UseRoute("gdpr");
    KeaSDKCore* core = nullptr;
    world.engine->LoadScene([&](engine::Scene& scene) {
        KeaSDKCoreSettings settings;
        settings.forceGrantConsent = false;
        // The core is handed a function that adds the consent features, and the checks after the
        // load confirm that the feature landed on the core's own node.
        settings.addConsentFeatures = AddConsentFeatures;
        for (const char* identifier : {"Analytics", "Acquisition"}) {
            settings.moduleTypes.push_back(
                ModuleType::Of<TestModule>(MainModule::None, std::string(identifier)));
        }
        core = &scene.CreateRoot("KeaSDK").AddComponent<KeaSDKCore>(std::move(settings));
    });
    world.feature = core->GetNode().GetComponent<UserConsentFeature>();
    ASSERT_NE(world.feature, nullptr);
    ASSERT_EQ(core->ConsentFeature(), world.feature);
    // The first frame lets the feature load its file before the host's protocol arrives, the same
    // order as in ConsentWorld::Start.
    world.engine->Get().Step();
    core->SetProtocol(world.protocol);
    // Settle also returns true when the host was told or the feature gave up, so it is the presses
    // below that prove the GDPR popup is open.
    ASSERT_TRUE(world.Settle());
    world.engine->Get().Step();
    ASSERT_TRUE(world.Press("GDPRCanvas", "Popup/Panel/ConsentSlider/Toggle"));
    ASSERT_TRUE(world.Press("GDPRCanvas", "Popup/Panel/ConfirmSlider/Toggle"));
    ASSERT_TRUE(world.Press("GDPRCanvas", "Popup/Panel/ValidateButton"));
    // Validating the first popup grants every module at once and tells the host once.
    for (const auto& module : core->ConsentModules()) {
        EXPECT_TRUE(module->ConsentStatut()) << module->Identifier();
    }
    EXPECT_EQ(world.protocol->accepted, 1);

    core->TriggerOptOut();
    world.engine->Get().Step();
    // Both modules stand at true, so one press turns Acquisition off while Analytics keeps its
    // consent. The file then holds OPTOUT with the values true and false, and the host hears a
    // second acceptance.
    ASSERT_TRUE(world.Press("GDPROptOutCanvas", "Popup/Panel/SliderZone/Acquisition/Slider/Toggle"));
    ASSERT_TRUE(world.Press("GDPROptOutCanvas", "Popup/Panel/ValidateButton"));
    EXPECT_EQ(world.File(),
              (SerializableConsentData{"GDPR", "OPTOUT", std::vector<std::string>{"Analytics", "Acquisition"},
                                       std::vector<bool>{true, false}}));
    EXPECT_TRUE(core->ConsentModules()[0]->ConsentStatut());
    EXPECT_FALSE(core->ConsentModules()[1]->ConsentStatut());
    EXPECT_EQ(world.protocol->accepted, 2);
}

}  // namespace
