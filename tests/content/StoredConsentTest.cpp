// The consent a player stored, carried across a start of the authored scenes:
// the bundle's core sits in the App Context scene, whose boot hands the
// consent protocol over on the first frame, beside the consent file's load.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "content/Game.h"
#include "core/AtomicFile.h"
#include "core/Log.h"
#include "publisher/consent/ConsentFileManager.h"
#include "publisher/core/KeaSDKCore.h"
#include "sdk_standins/BindSdkStandIns.h"
#include "support/TestEngine.h"

namespace {

using Record = KeaSDK::SerializableConsentData;
using Keys = std::vector<std::string>;
using Values = std::vector<bool>;
using Consents = std::vector<std::pair<std::string, bool>>;

const Keys BundleModules = {"Analytics", "AdsMediationModule", "Acquisition"};

// The game started on a data folder whose consent file holds the given bytes.
struct GameStart {
    engine::CaptureLog log;
    testing_support::TestEngine engine{std::filesystem::path(GALLEON_ASSETS_DIR) / "Resources"};
    std::filesystem::path file = KeaSDK::ConsentFileManager::FilePath(engine->EnsurePersistentFolder());

    explicit GameStart(const std::string& consentFile) {
        EXPECT_TRUE(engine::WriteFileAtomically(file, consentFile));
        engine::BindSdkStandIns(*engine);
        content::InstallGame(*engine);
        engine->Scenes().LoadNow(0);
        engine->StepFrames(6);
        EXPECT_TRUE(content::StartFinished(*engine));
    }
    // Each module of the core with its consent, in the core's order.
    Consents ModuleConsents() {
        Consents consents;
        KeaSDK::KeaSDKCore* core = KeaSDK::KeaSDKCore::Instance(*engine);
        EXPECT_NE(core, nullptr);
        if (core != nullptr) {
            for (const auto& module : core->ConsentModules()) {
                consents.emplace_back(module->Identifier(), module->ConsentStatut());
            }
        }
        return consents;
    }
};

Consents Zip(const Keys& keys, const Values& values) {
    Consents consents;
    for (size_t i = 0; i < keys.size() && i < values.size(); ++i) {
        consents.emplace_back(keys[i], values[i]);
    }
    return consents;
}

TEST(StoredConsentTest, AStartOfTheGame_KeepsTheStoredConsent_AndGivesItToTheModules) {
    const Record stored[] = {
        {"GDPR", "OPTOUT", BundleModules, Values{true, false, false}},
        {"GDPR", "OPTIN", BundleModules, Values{true, true, false}},
    };
    for (const Record& record : stored) {
        SCOPED_TRACE(*record.consentStatus);
        GameStart game(KeaSDK::EncodeConsentRecord(record));
        EXPECT_EQ(game.ModuleConsents(), Zip(BundleModules, *record.values));
        EXPECT_EQ(KeaSDK::ConsentFileManager::ReadRecord(game.file).record, record);
    }
}

TEST(StoredConsentTest, AnUnreadableConsentFile_IsLoggedAndKeptAside_BeforeTheNewOneIsSaved) {
    const std::string whole =
        KeaSDK::EncodeConsentRecord({"GDPR", "OPTOUT", BundleModules, Values{false, false, false}});
    const std::string damaged[] = {"not a consent file", whole.substr(0, whole.size() / 2)};
    for (const std::string& bytes : damaged) {
        SCOPED_TRACE(bytes.size());
        GameStart game(bytes);
        const std::filesystem::path kept = game.file.string() + ".unreadable";
        EXPECT_EQ(engine::ReadWholeFile(kept), bytes);
        EXPECT_TRUE(game.log.ContainsPart("Consent file not read: "))
            << testing::PrintToString(game.log.Texts());
        EXPECT_TRUE(game.log.ContainsPart("the unreadable file is kept as " + kept.string()));
        // The game's bundle grants by default: what it saved is that, readable.
        EXPECT_EQ(KeaSDK::ConsentFileManager::ReadRecord(game.file).record,
                  (Record{"NONE", "OPTIN", BundleModules, Values{true, true, true}}));
        EXPECT_EQ(game.ModuleConsents(), Zip(BundleModules, Values{true, true, true}));
    }
}

}  // namespace
