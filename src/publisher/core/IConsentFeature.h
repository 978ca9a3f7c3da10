#pragma once
// IConsentFeature: what the core needs of the consent feature, which lives
// in a library above the core and serves the core's modules. Whoever puts
// the bundle together hands the core a way to add the consent features to
// its node (KeaSDKCoreSettings::addConsentFeatures).

#include <functional>
#include <memory>
#include <vector>

#include "core/Component.h"
#include "core/Handle.h"
#include "core/Node.h"
#include "publisher/core/ConsentLawProtocol.h"
#include "publisher/core/LawBehaviour.h"
#include "publisher/core/ModuleWithConsent.h"

namespace KeaSDK {

class IConsentFeature : public engine::Component {
  public:
    // Called once by the core right after adding the feature, with its
    // authored forceGrantConsent and forcedLaw. Null handles are skipped.
    virtual void InitModuleList(const std::vector<engine::Handle<ModuleWithConsent>>& modules,
                                bool grantFullConsent, LawBehaviour lawForTest) = 0;
    // Stores the host's protocol and starts the consent process.
    virtual void SetProtocol(std::weak_ptr<ConsentLawProtocol> protocol) = 0;
    // Shows the opt-out popup of the user's law.
    virtual void TriggerOptOutPopup() = 0;
};

// Adds the consent features (the tracking-authorisation step, then the
// consent feature) to the core's node; returns the consent feature.
using ConsentFeaturesFactory = std::function<IConsentFeature&(engine::Node& node)>;

}  // namespace KeaSDK
