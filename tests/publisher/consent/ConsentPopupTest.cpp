// The consent popups: the GDPR popup's slider rules, its picture and warning,
// its rescaling, the privacy link; the opt-out popup's rows and result.

#include <gtest/gtest.h>

#include "ConsentWorld.h"
#include "net/Browser.h"
#include "publisher/consent/popups/GDPRConsentPopup.h"
#include "publisher/consent/popups/GDPROptOutPopup.h"
#include "scene3d/Screen.h"
#include "ui/Text.h"

using namespace KeaSDK;
using consent_testing::ConsentWorld;

namespace {

using consent_testing::AllModules;
using consent_testing::Keys;
using consent_testing::Record;
using consent_testing::Values;

// Runs a real GDPR popup inside a whole consent world instead of building the popup alone. Open()
// fills popup, a plain pointer into the running scene: it is null before Open() and must be
// fetched again after the world restarts. The small readers below look at the live widgets on each
// call, so they show the state after the latest press.
struct GDPRPopupTest : ::testing::Test {
    ConsentWorld world;
    GDPRConsentPopup* popup = nullptr;

    // The GDPR popup of a fresh install under the test override, after its first frame.
    void Open(int screenWidth = 1080, int screenHeight = 1920) {
        // The screen gets its size before the start, so the popup finds it when its first frame
        // runs.
        world.engine->Get().Extension<engine::Screen>().SetSize(screenWidth, screenHeight);
        world.Start(false, LawBehaviour::GDPR);
        // Fatal gtest assertions need a void function, so Open() hands the popup over through the
        // member. They leave Open() alone, not the test that called it.
        ASSERT_TRUE(world.Settle());
        engine::Node* root = world.Popup("GDPRCanvas");
        ASSERT_NE(root, nullptr);
        popup = root->GetComponent<GDPRConsentPopup>();
        ASSERT_NE(popup, nullptr);
        world.engine->Get().Step();
    }
    bool ValidateWorks() const { return popup->validateBtn->IsInteractable(); }
    float WarningAlpha() const { return popup->warningText->GetColor().a; }
    std::string ValidatePicture() const { return popup->validateBtn->TargetImage()->Picture(); }
};

// The steps share one popup, so each starts from the state the last one left and their order
// matters. Consent on gives fills 1 and 0 and validate stays off; confirm on gives 1 and 1 and it
// works; consent off again gives 0 and 1 and it stops working.
TEST_F(GDPRPopupTest, ValidateStaysDisabled_AndWarningVisible_UntilBothSlidersAreOn) {
    Open();
    struct Step {
        const char* press;  // a toggle to press first, or null
        bool works;
        float consentFill, confirmFill;
    };
    const Step steps[] = {
        {nullptr, false, 0, 0},
        {"Popup/Panel/ConsentSlider/Toggle", false, 1, 0},
        {"Popup/Panel/ConfirmSlider/Toggle", true, 1, 1},
        {"Popup/Panel/ConsentSlider/Toggle", false, 0, 1},
        {"Popup/Panel/ConsentSlider/Toggle", true, 1, 1},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.press != nullptr ? step.press : "start");
        if (step.press != nullptr) {
            ASSERT_TRUE(world.Press("GDPRCanvas", step.press));
        }
        EXPECT_EQ(ValidateWorks(), step.works);
        EXPECT_EQ(WarningAlpha(), step.works ? 0.0f : 1.0f);
        EXPECT_EQ(ValidatePicture(),
                  step.works ? "UserConsent/GDPR/btn_gdpr_ok" : "UserConsent/GDPR/btn_gdpr_ok_grey");
        EXPECT_EQ(popup->consentSliderFill->FillAmount(), step.consentFill);
        EXPECT_EQ(popup->confirmSliderFill->FillAmount(), step.confirmFill);
        if (!step.works) {
            // Pressing validate while it is disabled does nothing.
            ASSERT_TRUE(world.Press("GDPRCanvas", "Popup/Panel/ValidateButton"));
            // Press() returns true even for the disabled button, so its result does not tell
            // whether the click acted. The host's count, still zero, does.
            EXPECT_EQ(world.protocol->accepted, 0);
        }
    }
}

TEST_F(GDPRPopupTest, SliderClick_SendsZeroToOne_AndAnyOtherValueToZero) {
    Open();
    engine::Slider& slider = *popup->consentSlider;
    // Whole numbers are switched off so the slider can hold 0.5 and 0.99 as they are.
    slider.SetWholeNumbers(false);
    for (const auto& [before, after] :
         std::vector<std::pair<float, float>>{{0, 1}, {1, 0}, {0.5f, 0}, {0.99f, 0}}) {
        slider.SetValue(before);
        popup->SliderClick(slider);
        EXPECT_EQ(slider.Value(), after) << before;
    }
    // A slider between the ends counts as off.
    slider.SetValue(0.5f);
    // The fill follows the on/off reading, not the raw value: consent at 0.5 shows a fill of 0,
    // and confirm at 1 is not enough by itself to enable validate.
    popup->confirmSlider->SetValue(1);
    EXPECT_FALSE(ValidateWorks());
    EXPECT_EQ(popup->consentSliderFill->FillAmount(), 0.0f);
}

TEST_F(GDPRPopupTest, MissingPictures_LeaveTheButtonPictureAsItWas) {
    // Another resource root without the pictures.
    testing_support::TempFolder empty;
    // The root changes before Open(), so the pictures are missing from the popup's first frame on,
    // not just at the later presses.
    world.engine->Get().GetResources().SetRoot(empty.Path());
    Open();
    const std::string before = ValidatePicture();
    ASSERT_TRUE(world.Press("GDPRCanvas", "Popup/Panel/ConsentSlider/Toggle"));
    ASSERT_TRUE(world.Press("GDPRCanvas", "Popup/Panel/ConfirmSlider/Toggle"));
    // Both sliders on would normally swap in the OK picture. The button must still become usable,
    // so a failed picture load may not cut the update short.
    EXPECT_TRUE(ValidateWorks());
    EXPECT_EQ(ValidatePicture(), before);
}

struct Rescale {
    int screenWidth, screenHeight;
    engine::Vec2 reference;
};

// The starting reference height is 2000. At 1080 x 2400 the scale is 2400 / 2000 = 1.2 and the
// width 1080 / 1.2 = 900, short of 1125, so the height grows by 1125 / 900 to 2500. At 1440 x 1920
// the width is 1440 / 0.96 = 1500 and nothing changes.
TEST_F(GDPRPopupTest, NarrowPopup_RaisesTheReferenceResolution) {
    // With the reference followed by height, a 1080 x 2400 screen makes the
    // popup 900 units wide; 1080 x 1920 makes it 1125.
    for (const Rescale& c : {Rescale{1080, 2400, {1125, 2500}}, Rescale{1080, 1920, {1125, 2000}},
                             Rescale{1440, 1920, {1125, 2000}}}) {
        SCOPED_TRACE(c.screenHeight);
        world.Restart();
        // The persistent folder outlives a restart. Without this, the record saved by the previous
        // case would be loaded and the case would not be a fresh install.
        std::filesystem::remove_all(world.engine->Get().PersistentFolder());
        Open(c.screenWidth, c.screenHeight);
        const engine::Vec2 reference = popup->canvasScaler->ReferenceResolution();
        EXPECT_NEAR(reference.x, c.reference.x, 0.01f);
        EXPECT_NEAR(reference.y, c.reference.y, 0.01f);
        EXPECT_GE(popup->popupTransform->Size().x, 1124.9f);  // fits after the change
        EXPECT_TRUE(popup->GetNode().ActiveSelf());
    }
}

TEST_F(GDPRPopupTest, PrivacyButton_OpensTheConfiguredAddress) {
    Open();
    auto& browser = world.engine->Get().Extension<engine::net::Browser>();
    // A program that does not exist keeps the test from starting a real browser and leaves a log
    // line to check.
    browser.SetOpenerProgram("galleon-test-no-such-opener");
    ASSERT_TRUE(world.Press("GDPRCanvas", "Popup/Panel/PrivacyButton"));
    // The opener was asked (and is missing here), with the asset's address.
    EXPECT_TRUE(world.log.ContainsPart("Browser: could not start galleon-test-no-such-opener"));

    // An asset without a privacy address.
    std::ofstream(world.resources / "KeaSDK" / "Endpoints.json") << R"({"ipGeolocation": ""})";
    // The popup is still the one opened with an address, so this press shows that the address is
    // read at the click and not kept from the start.
    ASSERT_TRUE(world.Press("GDPRCanvas", "Popup/Panel/PrivacyButton"));
    EXPECT_TRUE(world.log.Contains("[KeLog - WARNING] No privacy-policy address is configured"));
}

struct OptOutTest : ::testing::Test {
    ConsentWorld world;

    // A user who validated the GDPR popup earlier opens the opt-out popup.
    engine::Node* Open(const Values& stored = {true, true, true}) {
        // The record has to be on disk before the start, which loads it.
        world.WriteFile(Record{"GDPR", "OPTIN", AllModules, stored});
        world.Start();
        EXPECT_TRUE(world.Settle());
        // Applying the stored record has already reached the host once. Clearing the count leaves
        // only what the popup causes; the modules' update lists are not cleared.
        world.protocol->accepted = 0;
        world.feature->TriggerOptOutPopup();
        world.engine->Get().Step();
        return world.Popup("GDPROptOutCanvas");
    }
    // Dereferences the lookup without a check, so tests assert the result of Open() first.
    GDPROptOutPopup& Popup() { return *world.Popup("GDPROptOutCanvas")->GetComponent<GDPROptOutPopup>(); }
};

TEST_F(OptOutTest, MakesOneRowPerModuleInMapOrder_WithItsConsent) {
    engine::Node* root = Open({true, false, true});
    ASSERT_NE(root, nullptr);
    GDPROptOutPopup& popup = Popup();
    ASSERT_EQ(popup.sliderList.size(), 3u);
    const Values consents = {true, false, true};
    for (size_t i = 0; i < AllModules.size(); ++i) {
        const auto& [identifier, row] = popup.sliderList[i];
        EXPECT_EQ(identifier, AllModules[i]);
        EXPECT_EQ(row->moduleName->GetText(), AllModules[i]);
        EXPECT_EQ(row->GetSliderValue(), consents[i] ? 1.0f : 0.0f);
        // Each row's node carries its module's identifier, which is what lets a press address one
        // row by path.
        EXPECT_EQ(&row->GetNode(), root->Find("Popup/Panel/SliderZone/" + AllModules[i]));
    }
}

TEST_F(OptOutTest, Validation_StoresOptOut_WithEachRowsSlider) {
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(world.Press("GDPROptOutCanvas", "Popup/Panel/SliderZone/AdsMediation/Slider/Toggle"));
    ASSERT_TRUE(world.Press("GDPROptOutCanvas", "Popup/Panel/ValidateButton"));
    world.engine->Get().Step();
    EXPECT_EQ(world.Popup("GDPROptOutCanvas"), nullptr);
    EXPECT_EQ(world.File(), (Record{"GDPR", "OPTOUT", AllModules, Values{true, false, true}}));
    // Two entries: true from the stored record at the start, then false from this validation.
    EXPECT_EQ(world.Updates(1), (Values{true, false}));
    EXPECT_EQ(world.protocol->accepted, 1);
    EXPECT_TRUE(world.log.Contains(
        "[KeLog - INFOS] [IDFA Module] IDFA Process not ask, call directly LaunchUpdateConsent"));
}

// The status comes from the popup used, not from the values: three grants are still stored as
// OPTOUT.
TEST_F(OptOutTest, AllSlidersLeftOn_StillStoresOptOut) {
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(world.Press("GDPROptOutCanvas", "Popup/Panel/ValidateButton"));
    EXPECT_EQ(world.File(), (Record{"GDPR", "OPTOUT", AllModules, Values{true, true, true}}));
}

TEST_F(OptOutTest, NoLawOrALawWithoutPopups_ShowsNothing) {
    for (const char* law : {"NONE", "CCPA", "", "XYZ"}) {
        SCOPED_TRACE(law);
        world.Restart();
        world.WriteFile(Record{law, "OPTIN", AllModules, Values{true, true, true}});
        // Built by hand without SetProtocol(), so the consent process does not run and the loaded
        // law alone decides whether a popup opens.
        world.Build();
        world.AddFeature();
        world.engine->Get().Step();
        world.feature->TriggerOptOutPopup();
        world.engine->Get().Step();
        EXPECT_EQ(world.Popup("GDPROptOutCanvas"), nullptr);
    }
}

TEST(CCPAConsentPopupTest, SetsEveryModule_AndReportsOptIn) {
    testing_support::TestEngine engine;
    CCPAConsentPopup* popup = nullptr;
    engine.LoadScene(
        [&](engine::Scene& scene) { popup = &scene.CreateRoot("CCPA").AddComponent<CCPAConsentPopup>(); });
    // Empty until the callback runs, which tells a missing report from one with unexpected values.
    std::optional<std::pair<ModuleConsents, Status>> reported;
    popup->Init([&](const ModuleConsents& consents, Status status) { reported.emplace(consents, status); },
                ModuleConsents{{"A", true}, {"B", false}});
    // One call covers the whole map: A goes from true to false and B stays false. The report is
    // OPTIN even so.
    popup->ChangeCurrentConsent(false);
    popup->ValidateClick();
    ASSERT_TRUE(reported.has_value());
    EXPECT_EQ(reported->first, (ModuleConsents{{"A", false}, {"B", false}}));
    EXPECT_EQ(reported->second, Status::OPTIN);
    // The node is only marked here. No frame has been stepped since the click, so popup can still
    // be read.
    EXPECT_TRUE(popup->GetNode().IsDestroying());
}

}  // namespace
