#pragma once
// UserConsentFeature: settles the user's consent and tells every publisher
// module whether it may run.
//
// The core adds it to its own node after making the modules and calls
// InitModuleList at once; the consent file is loaded on the feature's first
// frame (Start); the host hands over its protocol with SetProtocol. The
// consent process runs once the module list, the protocol and the loaded file
// are all there, whichever comes last (a protocol set before the first frame
// must not run the process on the defaults and save them over the file):
//   - the applicable law comes from the consent record, the test override or,
//     while it is unknown and consent was not granted, an IP-geolocation
//     request ("/iploc/" of the endpoint in the "KeaSDK/Endpoints" asset);
//   - a managed law whose status is UNKNOWN shows its consent popup and waits
//     for it; anything else applies the consents as they stand;
//   - applying passes a granted consent through the tracking-authorisation
//     step, gives every registered module its consent, drops modules that are
//     no longer registered, saves the consent file and calls the protocol.
// Everything runs on the main thread; the geolocation answer arrives in a
// later frame.

#include <memory>
#include <string>
#include <vector>

#include "core/Component.h"
#include "core/Handle.h"
#include "publisher/consent/AuthorizationStatus.h"
#include "publisher/consent/ConsentData.h"
#include "publisher/consent/ConsentLaw.h"
#include "publisher/consent/IDFATrackerFeature.h"
#include "publisher/consent/IIDFAInternal.h"
#include "publisher/core/ConsentLawProtocol.h"
#include "publisher/core/IConsentFeature.h"
#include "publisher/core/LawBehaviour.h"
#include "publisher/core/ModuleWithConsent.h"

namespace KeaSDK {

class UserConsentFeature final : public IConsentFeature, public IIDFAInternal {
  public:
    UserConsentFeature();
    ~UserConsentFeature() override;

    // Called once by the core right after adding the feature, with its
    // authored forceGrantConsent and forcedLaw. Null handles are skipped.
    void InitModuleList(const std::vector<engine::Handle<ModuleWithConsent>>& modules, bool grantFullConsent,
                        LawBehaviour lawForTest) override;
    // Stores the host's protocol and starts the consent process.
    void SetProtocol(std::weak_ptr<ConsentLawProtocol> protocol) override;
    // Shows the opt-out popup of the user's law (nothing for "NONE" or a law
    // without popups).
    void TriggerOptOutPopup() override;
    // The answer of the tracking-authorisation step.
    void AuthorizationReceived(AuthorizationStatus status, const std::string& identifier) override;

    // --- State, for the host, the driver and tests ---
    const ConsentData& UserData() const { return _userData; }
    // The law handler in use, or null.
    ConsentLaw* ApplicableLawHandler() const { return _applicableLaw.get(); }
    // The class names of the managed law handlers, in order.
    const std::vector<std::string>& ManagedLaw() const { return _managedLaw; }
    bool HasProtocol() const { return !_protocol.expired(); }

  protected:
    void Awake() override;
    void Start() override;

  private:
    // Runs the consent process once the module list, the protocol and the
    // consent file are all in place.
    void ProcessConsentWhenReady();
    void ProcessConsent();
    void Geolocate();
    void ManageConsentLaw();
    void ForceGrant();
    // Makes the handler of law + "ConsentLaw" when the bundle manages it.
    std::unique_ptr<ConsentLaw> MakeLawHandler(const std::string& law, bool logCheck);
    ConsentsUpdatedCallback ApplyStep();
    void UpdateOpt(const ModuleConsents& consents, Status status);
    void LaunchUpdateConsent(const ModuleConsents& consents, Status status);
    void SaveConsentFile();

    ConsentData _userData;
    std::unique_ptr<ConsentLaw> _applicableLaw;
    std::vector<std::pair<std::string, engine::Handle<ModuleWithConsent>>> _modulesList;  // in order added
    bool _modulesListMade = false;
    bool _consentFileLoaded = false;
    std::weak_ptr<ConsentLawProtocol> _protocol;
    std::vector<std::string> _managedLaw;
    ModuleConsents _savedModulesConsent;
    Status _savedStatus = Status::UNKNOWN;
};

}  // namespace KeaSDK
