#pragma once
// ConsentWorld: the consent feature as the core sets it up, on a headless
// engine whose resources name a loopback geolocation server.
//
// The scene holds a "KeaSDK" node with one test module per identifier (on
// child nodes) and the tracking feature; AddFeature adds the consent feature
// and hands it the modules, as the core does. The server answers under
// /<route>/iploc/: gdpr, none, ccpa, error (500), text (not JSON), slow
// (GDPR after a pause), moved (a redirect to none). Restart keeps the persistent folder's files for a
// second run.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "LoopbackServer.h"
#include "core/AtomicFile.h"
#include "core/Log.h"
#include "core/Node.h"
#include "core/Scene.h"
#include "publisher/consent/ConsentFileManager.h"
#include "publisher/consent/IDFATrackerFeature.h"
#include "publisher/consent/UserConsentFeature.h"
#include "sdk_standins/BindSdkStandIns.h"
#include "sdk_standins/TrackingAuthorizationStandIn.h"
#include "support/TempFolder.h"
#include "support/TestEngine.h"
#include "ui/Button.h"

namespace consent_testing {

using Record = KeaSDK::SerializableConsentData;
using Keys = std::vector<std::string>;
using Values = std::vector<bool>;
// The three modules of the bundle, in registration order.
inline const Keys AllModules = {"Analytics", "AdsMediation", "Acquisition"};

class TestModule final : public KeaSDK::ModuleWithConsent {
  public:
    explicit TestModule(std::string identifier) { SetIdentifier(std::move(identifier)); }
    void ConsentUpdate(bool status) override {
        _consentStatut = status;
        updates.push_back(status);
    }
    std::vector<bool> updates;
};

// The host: counts acceptances and keeps the consent file as it was at each.
class RecordingProtocol final : public KeaSDK::ConsentLawProtocol {
  public:
    explicit RecordingProtocol(std::filesystem::path file) : _file(std::move(file)) {}
    void ConsentLawAccepted() override {
        ++accepted;
        filesSeen.push_back(KeaSDK::ConsentFileManager::ReadRecord(_file).record);
    }
    int accepted = 0;
    std::vector<std::optional<KeaSDK::SerializableConsentData>> filesSeen;

  private:
    std::filesystem::path _file;
};

struct ConsentWorld {
    testing_support::TempFolder resources;
    testing_support::TempFolder persistentKeep;
    testing_support::LoopbackServer server;
    std::atomic<int> requests{0};
    engine::CaptureLog log;
    std::unique_ptr<testing_support::TestEngine> engine;
    engine::Node* core = nullptr;
    std::vector<TestModule*> modules;
    KeaSDK::UserConsentFeature* feature = nullptr;
    std::shared_ptr<RecordingProtocol> protocol;

    ConsentWorld() {
        auto answer = [this](const char* body) {
            return [this, body](const httplib::Request&, httplib::Response& r) {
                ++requests;
                r.set_content(body, "application/json");
            };
        };
        auto& s = server.Server();
        s.Get("/gdpr/iploc/", answer(R"({"country":"FR","law":"GDPR"})"));
        s.Get("/none/iploc/", answer(R"({"law":"NONE"})"));
        s.Get("/ccpa/iploc/", answer(R"({"law":"CCPA"})"));
        s.Get("/text/iploc/", answer("<html>law: GDPR</html>"));
        s.Get("/error/iploc/", [this](const httplib::Request&, httplib::Response& r) {
            ++requests;
            r.status = 500;
        });
        s.Get("/moved/iploc/", [this](const httplib::Request&, httplib::Response& r) {
            ++requests;
            r.set_redirect(server.Address() + "/none/iploc/");
        });
        s.Get("/slow/iploc/", [this](const httplib::Request&, httplib::Response& r) {
            ++requests;
            std::this_thread::sleep_for(std::chrono::milliseconds(600));
            r.set_content(R"({"law":"GDPR"})", "application/json");
        });
        server.Start();
        // The popups' pictures, as the game ships them.
        std::filesystem::copy(std::filesystem::path(GALLEON_RESOURCES) / "UserConsent",
                              resources / "UserConsent", std::filesystem::copy_options::recursive);
        UseRoute("none");
        MakeEngine();
    }

    void MakeEngine() {
        engine = std::make_unique<testing_support::TestEngine>(resources.Path());
        engine::BindSdkStandIns(engine->Get());
        protocol = std::make_shared<RecordingProtocol>(ConsentFile());
    }

    std::filesystem::path ConsentFile() const {
        return KeaSDK::ConsentFileManager::FilePath(engine->Get().PersistentFolder());
    }

    // The geolocation endpoint (and a privacy page) in the deployment's asset.
    void UseRoute(const std::string& route) { UseEndpoint(server.Address() + "/" + route); }
    void UseEndpoint(const std::string& endpoint) {
        std::filesystem::create_directories(resources / "KeaSDK");
        std::ofstream(resources / "KeaSDK" / "Endpoints.json")
            << R"({"ipGeolocation": ")" << endpoint
            << R"(", "privacyPolicy": "https://example.com/privacy"})";
    }

    void Build(const std::vector<std::string>& identifiers = {"Analytics", "AdsMediation", "Acquisition"}) {
        modules.clear();
        engine->LoadScene([&](engine::Scene& scene) {
            core = &scene.CreateRoot("KeaSDK");
            for (const std::string& identifier : identifiers) {
                modules.push_back(&core->AddChild(identifier).AddComponent<TestModule>(identifier));
            }
            core->AddComponent<KeaSDK::IDFATrackerFeature>();
        });
    }
    void AddFeature(bool grantFullConsent = false, KeaSDK::LawBehaviour law = KeaSDK::LawBehaviour::DEFAULT) {
        feature = &core->AddComponent<KeaSDK::UserConsentFeature>();
        std::vector<engine::Handle<KeaSDK::ModuleWithConsent>> handles(modules.begin(), modules.end());
        feature->InitModuleList(handles, grantFullConsent, law);
    }
    void SetProtocol() { feature->SetProtocol(protocol); }

    // A first run as the game makes it: modules, the feature, its first frame
    // (which loads the file), then the host's protocol.
    void Start(bool grantFullConsent = false, KeaSDK::LawBehaviour law = KeaSDK::LawBehaviour::DEFAULT) {
        Build();
        AddFeature(grantFullConsent, law);
        engine->Get().Step();
        SetProtocol();
    }

    // Steps frames (with real time for the network) until the condition holds.
    template <class Condition>
    bool StepUntil(Condition condition, std::chrono::seconds limit = std::chrono::seconds(20)) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (!condition() && std::chrono::steady_clock::now() < end) {
            engine->Get().Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return condition();
    }
    // Until the process waits for a popup or has told the host.
    bool Settle() {
        return StepUntil(
            [&] { return protocol->accepted > 0 || Popup("GDPRCanvas") != nullptr || GaveUp(); });
    }
    bool GaveUp() const { return log.ContainsPart("User consent set to UNKNOWN"); }

    engine::Node* Popup(const char* name) const {
        engine::Scene* scene = engine->Get().Scenes().ActiveScene();
        engine::Node* found = scene != nullptr ? scene->FindRoot(name) : nullptr;
        return found != nullptr && !found->IsDestroying() ? found : nullptr;
    }
    // Presses a button of a popup by its node path inside the popup.
    bool Press(const char* popup, const std::string& path) {
        engine::Node* root = Popup(popup);
        engine::Node* node = root != nullptr ? root->Find(path) : nullptr;
        engine::Button* button = node != nullptr ? node->GetComponent<engine::Button>() : nullptr;
        if (button == nullptr) {
            return false;
        }
        button->Click();
        return true;
    }

    std::optional<KeaSDK::SerializableConsentData> File() const {
        return KeaSDK::ConsentFileManager::ReadRecord(ConsentFile()).record;
    }
    void WriteFile(const KeaSDK::SerializableConsentData& record) const {
        ASSERT_TRUE(KeaSDK::ConsentFileManager::WriteRecord(ConsentFile(), record));
    }

    std::vector<bool> Updates(size_t module) const { return modules.at(module)->updates; }

    // A new engine on the same persistent files, as the next start of the game.
    void Restart() {
        const auto persistent = engine->Get().PersistentFolder();
        std::filesystem::remove_all(persistentKeep.Path());
        if (std::filesystem::exists(persistent)) {
            std::filesystem::copy(persistent, persistentKeep.Path(),
                                  std::filesystem::copy_options::recursive);
        }
        feature = nullptr;
        core = nullptr;
        modules.clear();
        engine.reset();
        MakeEngine();
        if (std::filesystem::exists(persistentKeep.Path())) {
            std::filesystem::copy(persistentKeep.Path(), engine->Get().PersistentFolder(),
                                  std::filesystem::copy_options::recursive);
        }
        log.Clear();
    }
};

}  // namespace consent_testing
