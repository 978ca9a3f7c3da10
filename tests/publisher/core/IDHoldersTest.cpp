/*
 * Checks the identifier tables that a manager component fills from an asset, and how it answers
 * for known, unknown and absent entries. The fixture writes the asset into a temporary folder,
 * then starts an engine on that folder and adds the manager while a scene loads, so the asset must
 * be in place first. The last test reads the shipped asset directly, without an engine.
 */
#include <gtest/gtest.h>

#include "IDAsset.h"
#include "core/Log.h"
#include "core/Node.h"
#include "core/Resources.h"
#include "core/Scene.h"
#include "publisher/core/IDHolders.h"
#include "support/TempFolder.h"
#include "support/TestEngine.h"

using KeaSDK::IDHolderError;
using KeaSDK::IDHolderManager;
using KeaSDK::KeIDHolder;

namespace {

// The engine is declared after the folder and so is destroyed before it. The manager pointer is
// not owned here and is good only as long as the engine that Start made.
struct IDHoldersTest : ::testing::Test {
    testing_support::TempFolder resources;
    std::unique_ptr<testing_support::TestEngine> engine;
    IDHolderManager* ids = nullptr;

    // Without a text the helper writes its default asset. Start may be called again in one test:
    // it replaces the engine, and the manager pointer then refers to the new one.
    void Start(const std::string* assetText = nullptr) {
        if (assetText != nullptr) {
            publisher_testing::WriteIDAsset(resources.Path(), *assetText);
        } else {
            publisher_testing::WriteIDAsset(resources.Path());
        }
        engine = std::make_unique<testing_support::TestEngine>(resources.Path());
        engine->LoadScene(
            [&](engine::Scene& scene) { ids = &scene.CreateRoot("IDs").AddComponent<IDHolderManager>(); });
    }
};

TEST_F(IDHoldersTest, Holders_AnswerTheirTablesFromTheAsset) {
    Start();
    EXPECT_EQ(ids->Categories(), (std::vector<std::string>{"GeneralBundleID", "TenjinSDK"}));
    struct Case {
        const char* category;
        const char* identifier;
        const char* value;
    };
    const Case cases[] = {
        {"GeneralBundleID", "Android Bundle ID", "com.test.android"},
        {"GeneralBundleID", "iOS Bundle ID", "com.test.ios"},
        {"GeneralBundleID", "AppStore App ID", "1234567890"},
        {"TenjinSDK", "API Key", publisher_testing::TestTenjinKey},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ids->GetID(c.category, c.identifier), std::optional<std::string>(c.value)) << c.identifier;
    }
}

// An unknown name is an error, not an empty answer. The last case pairs a real identifier with the
// wrong category, which shows that each category is searched on its own.
TEST_F(IDHoldersTest, UnknownCategoryOrIdentifier_Throws) {
    Start();
    EXPECT_THROW(ids->GetID("Firebase", "API Key"), IDHolderError);
    EXPECT_THROW(ids->GetID("TenjinSDK", "Secret"), IDHolderError);
    EXPECT_THROW(ids->GetID("GeneralBundleID", "API Key"), IDHolderError);
}

// A null value and a missing member both give no value, without the exception that an unknown name
// causes.
TEST_F(IDHoldersTest, AnAbsentValue_GivesNone) {
    const std::string text =
        R"({"bundleIds": {"Android": "com.test.android", "iOS": null}, "tenjinIds": {}})";
    Start(&text);
    EXPECT_EQ(ids->GetID("GeneralBundleID", "Android Bundle ID"), "com.test.android");
    EXPECT_EQ(ids->GetID("GeneralBundleID", "iOS Bundle ID"), std::nullopt);
    EXPECT_EQ(ids->GetID("TenjinSDK", "API Key"), std::nullopt);
}

TEST_F(IDHoldersTest, AnUnreadableAsset_IsReportedAndHoldsNothing) {
    // The cases go from text that does not parse, through a wrong top-level type, to a wrong type
    // deeper inside. The lookup still does not throw, so the tables know their names even when
    // nothing was loaded.
    for (std::string text :
         {"not json", "[1, 2]", R"({"tenjinIds": {"APIKey": 42}})", R"({"bundleIds": 3})"}) {
        // The capture has to exist before Start, because the error is logged while the manager is
        // being set up.
        engine::CaptureLog log;
        Start(&text);
        EXPECT_EQ(ids->GetID("TenjinSDK", "API Key"), std::nullopt) << text;
        EXPECT_TRUE(log.Contains("[KeLog - ERROR] Identifier asset \"KeIDHolder\" is missing or unreadable"))
            << text;
    }
}

// Only the presence of the values is checked, so the identifiers in the shipped asset can change
// without touching this test. The assertions run from the outside in because each one guards the
// dereference in the next.
TEST(KeIDHolderAssetTest, TheShippedAsset_ReadsAndHoldsAPlaceholderKey) {
    engine::Resources resources(GALLEON_RESOURCES);
    std::optional<KeIDHolder> asset = KeIDHolder::Load(resources);
    ASSERT_TRUE(asset.has_value());
    ASSERT_TRUE(asset->tenjinIds.APIKey.has_value());
    EXPECT_FALSE(asset->tenjinIds.APIKey->empty());
    EXPECT_TRUE(asset->bundleIds.Android.has_value());
}

}  // namespace
