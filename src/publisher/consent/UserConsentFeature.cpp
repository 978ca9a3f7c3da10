/*
 * Starts the consent process when the last of three things arrives (module list, loaded file, host
 * protocol) and carries it through to LaunchUpdateConsent. On the way it can pause for a
 * geolocation answer, a law's popup and the tracking authorisation, each of which resumes it
 * through a callback. _userData is the state the steps share: it holds the law, the status and
 * each module's consent, and is saved after a geolocation answer and after consents are applied.
 */
#include "publisher/consent/UserConsentFeature.h"

#include <algorithm>

#include "core/EnumName.h"
#include "core/Log.h"
#include "core/Node.h"
#include "core/TextForm.h"
#include "publisher/consent/ConsentFileManager.h"
#include "publisher/consent/IPGeolocationRequest.h"
#include "publisher/consent/OldVersionChecker.h"
#include "publisher/core/KeLog.h"

// Sections: set-up; the consent process; applying consents; opt-out.

namespace KeaSDK {

namespace {
// Marks a user whom no law concerns; an empty law, by contrast, means the law is not known yet.
constexpr const char* NoLaw = "NONE";
}

UserConsentFeature::UserConsentFeature() {
    // These names serve the log and ManagedLaw() only. MakeLawHandler searches ConsentLawClasses()
    // itself, so changing this list does not change which laws are handled.
    for (const ConsentLawClass& law : ConsentLawClasses()) {
        _managedLaw.push_back(law.name);
    }
}

UserConsentFeature::~UserConsentFeature() = default;

// --- Set-up ---

void UserConsentFeature::Awake() {
    if (GetNode().GetScene() != nullptr) {
        GetNode().KeepAcrossScenes();
    }
}

void UserConsentFeature::Start() {
    KeLog& log = KeLog::Of(GetEngine());
    log.Log("Start UserConsent = ManagedLaw is null ? " + engine::ToText(false), KeLogLevel::DEBUG);
    for (const std::string& law : _managedLaw) {
        log.Log("Variable Find with ConsentLaw Type = " + law, KeLogLevel::DEBUG);
    }
    ConsentFileManager(GetEngine()).LoadConsent(_userData);
    // Set only after the load, since ProcessConsentWhenReady refuses to run without it, even when
    // the modules and the protocol came earlier.
    _consentFileLoaded = true;
    ProcessConsentWhenReady();
}

void UserConsentFeature::InitModuleList(const std::vector<engine::Handle<ModuleWithConsent>>& modules,
                                        bool grantFullConsent, LawBehaviour lawForTest) {
    engine::Engine& engine = GetEngine();
    KeLog& log = KeLog::Of(engine);
    bool startingConsent = false;
    // A full grant also sets the law to "NONE". The law is then no longer empty, so the test
    // override below is skipped even when lawForTest is not DEFAULT.
    if (OldVersionChecker::WasGDPRCompliant(engine.Settings()) || grantFullConsent) {
        log.Log("UserConsentModule initialize with full Consent", KeLogLevel::DEBUG);
        ForceGrant();
        startingConsent = true;
    }
    if (lawForTest != LawBehaviour::DEFAULT && _userData.ApplicableLaw.empty()) {
        _userData.ApplicableLaw = engine::EnumName(lawForTest);
    } else {
        log.Log("Law behaviour is DEFAULT or user already has law set", KeLogLevel::DEBUG);
    }
    // The flag, not the list's size, tells that the list was made, so an empty list lets the
    // process run too.
    _modulesListMade = true;
    for (const engine::Handle<ModuleWithConsent>& handle : modules) {
        ModuleWithConsent* module = handle.Get();
        if (module == nullptr) {
            log.Log("Module is null", KeLogLevel::DEBUG);
            continue;
        }
        const std::string identifier = module->Identifier();
        auto same = std::find_if(_modulesList.begin(), _modulesList.end(),
                                 [&](const auto& entry) { return entry.first == identifier; });
        if (same != _modulesList.end()) {
            // Identifiers name modules uniquely: a second one would never hear its consent.
            log.Log("Module " + identifier + " is registered twice; the first one is kept",
                    KeLogLevel::ERROR);
            continue;
        }
        _modulesList.emplace_back(identifier, handle);
        // Null handles and duplicates never get this far, so the list and ModuleStatus receive the
        // same identifiers. A module starts without consent unless full consent was granted above.
        _userData.ModuleStatus.Set(identifier, startingConsent);
    }
    // This test only picks between the call and the warning. If the file is not loaded yet, the
    // call does nothing and Start runs the process later.
    if (HasProtocol()) {
        ProcessConsentWhenReady();
    } else {
        log.Log("Protocol not set yet. ProcessConsent will be called when SetProtocol is called",
                KeLogLevel::WARNING);
    }
}

void UserConsentFeature::SetProtocol(std::weak_ptr<ConsentLawProtocol> protocol) {
    // Held weakly: the host must keep the protocol alive, and an expired one counts as not set.
    // Setting one again once the list and file are ready runs the process again.
    _protocol = std::move(protocol);
    ProcessConsentWhenReady();
}

// Leaves ModuleStatus alone. Callers grant the modules themselves: InitModuleList through
// startingConsent, ManageConsentLaw through SetAll.
void UserConsentFeature::ForceGrant() {
    _userData.ConsentStatus = Status::OPTIN;
    _userData.ApplicableLaw = NoLaw;
}

// --- The consent process ---

void UserConsentFeature::ProcessConsentWhenReady() {
    if (_modulesListMade && _consentFileLoaded && HasProtocol()) {
        ProcessConsent();
    }
}

void UserConsentFeature::ProcessConsent() {
    // Both conditions are needed. An unknown law with OPTOUT or UNKNOWN is looked up, while an
    // unknown law with OPTIN goes straight on, as a granted consent needs no law.
    if (_userData.ApplicableLaw.empty() && _userData.ConsentStatus != Status::OPTIN) {
        Geolocate();
    } else {
        ManageConsentLaw();
    }
}

void UserConsentFeature::Geolocate() {
    auto& request = GetNode().AddComponent<IPGeolocationRequest>();
    const engine::Handle<UserConsentFeature> self(this);
    request.GeolocateUser(
        [self](const IPLocApplicableLaw& answer) {
            UserConsentFeature* feature = self.Get();
            if (feature == nullptr) {
                return;
            }
            KeLog::Log(feature->GetEngine(),
                       "Law detected with Geolocation : " + engine::Printable(answer.law), KeLogLevel::INFOS);
            // The law is saved before any popup is answered, so a user who quits at the popup need
            // not be located again.
            feature->_userData.ApplicableLaw = answer.law;
            feature->SaveConsentFile();
            feature->ManageConsentLaw();
        },
        [self](const std::string&) {
            UserConsentFeature* feature = self.Get();
            if (feature == nullptr) {
                return;
            }
            KeLog::Log(feature->GetEngine(), "Can't get Geolocation from server", KeLogLevel::WARNING);
            // The law stays empty here, so no handler is found and the consents are applied with
            // the current status. As that status is not OPTIN, a later run of the process asks for
            // the location again.
            feature->ManageConsentLaw();
        });
}

// Builds the class name from the law, so law "X" needs a class "XConsentLaw", and returns null
// when there is none. The callback is set before the handler is handed out, so a popup's decision
// always has a way back to UpdateOpt.
std::unique_ptr<ConsentLaw> UserConsentFeature::MakeLawHandler(const std::string& law, bool logCheck) {
    const std::string handlerName = law + "ConsentLaw";
    const auto& classes = ConsentLawClasses();
    auto managed = std::find_if(classes.begin(), classes.end(), [&](const ConsentLawClass& type) {
        // An empty law yields the bare name "ConsentLaw", which must not match a class of that
        // name.
        return type.name == handlerName && type.name != "ConsentLaw";
    });
    KeLog& log = KeLog::Of(GetEngine());
    if (logCheck) {
        log.Log("managedLaw is null ? " + engine::ToText(false), KeLogLevel::DEBUG);
    }
    if (managed == classes.end()) {
        return nullptr;
    }
    if (logCheck) {
        log.Log("Law " + handlerName + " is managed in Bundle", KeLogLevel::INFOS);
    }
    std::unique_ptr<ConsentLaw> handler = managed->make(GetEngine());
    handler->SetCallback(ApplyStep());
    return handler;
}

void UserConsentFeature::ManageConsentLaw() {
    KeLog& log = KeLog::Of(GetEngine());
    // Stays local unless the popup branch takes it. On the other paths it is destroyed on return,
    // and TriggerOptOutPopup makes its own when needed.
    std::unique_ptr<ConsentLaw> handler = MakeLawHandler(_userData.ApplicableLaw, true);
    if (_userData.ApplicableLaw == NoLaw) {
        log.Log("No Law concerned for this user", KeLogLevel::DEBUG);
        ForceGrant();
        _userData.ModuleStatus.SetAll(true);
    } else if (handler && _userData.ConsentStatus == Status::UNKNOWN) {
        log.Log("ClassName: " + _userData.ApplicableLaw + "ConsentLaw", KeLogLevel::INFOS);
        // The member keeps the handler alive while the popup waits for the user.
        _applicableLaw = std::move(handler);
        _applicableLaw->DisplayConsentPopup(_userData.ModuleStatus);
        log.Log("User consent set to UNKNOWN", KeLogLevel::INFOS);
        // Going on would apply the consents as UNKNOWN before the user has decided; the popup's
        // answer comes back through ApplyStep instead.
        return;
    }
    // Reached for "NONE", for a status already decided and for a law without a handler. In the
    // last case the status may still be UNKNOWN.
    UpdateOpt(_userData.ModuleStatus, _userData.ConsentStatus);
}

// --- Applying consents ---

ConsentsUpdatedCallback UserConsentFeature::ApplyStep() {
    return [self = engine::Handle<UserConsentFeature>(this)](const ModuleConsents& consents, Status status) {
        if (UserConsentFeature* feature = self.Get()) {
            feature->UpdateOpt(consents, status);
        }
    };
}

void UserConsentFeature::UpdateOpt(const ModuleConsents& consents, Status status) {
    KeLog& log = KeLog::Of(GetEngine());
    IDFATrackerFeature* tracker = GetNode().GetComponent<IDFATrackerFeature>();
    if (status == Status::OPTIN && tracker != nullptr) {
        log.Log("[IDFA Module] IDFA Process asked, call IDFATrackerFeature", KeLogLevel::INFOS);
        // AuthorizationReceived is not given the consents, so they wait here. They are stored
        // before the request so that an answer arriving during the call finds them.
        _savedModulesConsent = consents;
        _savedStatus = status;
        tracker->SetInternalHandler(this);
        tracker->RequestAuthorization();
        return;
    }
    log.Log("[IDFA Module] IDFA Process not ask, call directly LaunchUpdateConsent", KeLogLevel::INFOS);
    LaunchUpdateConsent(consents, status);
}

// The authorisation status is ignored: the saved consents are applied whatever the user answered.
void UserConsentFeature::AuthorizationReceived(AuthorizationStatus, const std::string&) {
    engine::Engine& engine = GetEngine();
    KeLog& log = KeLog::Of(engine);
    log.Log("[IDFA Module] In UserConsentFeature, in AuthorizationReceived", KeLogLevel::INFOS);
    engine::StoredSettings& settings = engine.Settings();
    // Unset keys read as 0, so the closed mark is written once, and only after the first popup was
    // displayed.
    if (settings.GetInt(IDFATrackerFeature::FirstPopupDisplayKey, 0) == 1 &&
        settings.GetInt(IDFATrackerFeature::PopupClosedKey, 0) == 0) {
        settings.SetInt(IDFATrackerFeature::PopupClosedKey, 1);
        settings.Save();
        log.Log("Set IDFA_POPUP_CLOSED to 1", KeLogLevel::DEBUG);
    }
    LaunchUpdateConsent(_savedModulesConsent, _savedStatus);
}

void UserConsentFeature::LaunchUpdateConsent(const ModuleConsents& consents, Status status) {
    KeLog& log = KeLog::Of(GetEngine());
    // Modules may call back into the feature: work on copies.
    const ModuleConsents entries = consents;  // NOLINT(performance-unnecessary-copy-initialization)
    // Removals go to this copy because entries is being walked. With consents for A and B but only
    // A registered, A is told its consent and kept ends as just A.
    ModuleConsents kept = consents;
    bool removed = false;
    for (const auto& entry : entries) {
        const std::string& identifier = entry.first;
        const bool consent = entry.second;
        auto found = std::find_if(_modulesList.begin(), _modulesList.end(),
                                  [&](const auto& entry) { return entry.first == identifier; });
        // Null both for an identifier that is not registered and for a module that has since been
        // destroyed; either way its entry is dropped.
        ModuleWithConsent* module = found != _modulesList.end() ? found->second.Get() : nullptr;
        if (module != nullptr) {
            log.Log("Module " + identifier + " is still here. No need to delete it", KeLogLevel::DEBUG);
            module->ConsentUpdate(consent);
        } else {
            log.Log("Module " + identifier + " got removed. Need to delete it from SaveFile and userData",
                    KeLogLevel::DEBUG);
            kept.Remove(identifier);
            log.Log("Remove " + identifier + " from user_data", KeLogLevel::DEBUG);
            removed = true;
        }
    }
    // Replaced only after the loop, so a module that reads UserData() during ConsentUpdate still
    // sees the earlier consents.
    _userData.ModuleStatus = std::move(kept);
    if (removed) {
        log.Log("Module list changed. Need to update UserData with updated Dictionary", KeLogLevel::INFOS);
    } else {
        log.Log("Module list did not changed", KeLogLevel::INFOS);
    }
    _userData.ConsentStatus = status;
    SaveConsentFile();
    // Comes last, so the host finds the final state already saved. If the protocol has expired,
    // the consents still stand and only this call is missed.
    if (std::shared_ptr<ConsentLawProtocol> protocol = _protocol.lock()) {
        protocol->ConsentLawAccepted();
    } else {
        log.Log("You need to use SetProtocol(ConsentLawProtocol protocol) to process consent",
                KeLogLevel::WARNING);
    }
}

void UserConsentFeature::SaveConsentFile() {
    ConsentFileManager(GetEngine()).SaveConsent(_userData);
}

// --- Opt-out ---

void UserConsentFeature::TriggerOptOutPopup() {
    if (_userData.ApplicableLaw == NoLaw) {
        return;
    }
    if (!_applicableLaw) {
        // Made on first use and kept for later calls. An empty or unmanaged law gives null, and
        // then nothing is shown.
        _applicableLaw = MakeLawHandler(_userData.ApplicableLaw, false);
    }
    if (_applicableLaw) {
        _applicableLaw->DisplayOptOutPopup(_userData.ModuleStatus);
    }
}

}  // namespace KeaSDK
