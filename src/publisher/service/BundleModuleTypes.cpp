/*
 * Supplies the standard module table and fills in whatever the caller's settings leave unset
 * before making the core from them.
 */
#include "publisher/service/BundleModuleTypes.h"

#include "publisher/acquisition/AcquisitionModule.h"
#include "publisher/ads/AdsMediationModule.h"
#include "publisher/analytics/AnalyticsModule.h"
#include "publisher/consent/ConsentFeatures.h"

namespace KeaSDK {

ModuleTypes BundleModuleTypes() {
    return {AnalyticsModule::AnalyticsModule::Registration(),
            AdsMediationModule::AdsMediationModule::Registration(),
            AcquisitionModule::AcquisitionModule::Registration()};
}

KeaSDKCore& AddKeaSDKBundle(engine::Node& node, KeaSDKCoreSettings settings) {
    if (!settings.iDHolder) {
        // The store sits on a child node and is made only when none was given, so a caller's own
        // store is kept.
        settings.iDHolder = &node.AddChild("IDHolder").AddComponent<IDHolderManager>();
    }
    if (settings.moduleTypes.empty()) {
        settings.moduleTypes = BundleModuleTypes();
    }
    if (!settings.addConsentFeatures) {
        settings.addConsentFeatures = AddConsentFeatures;
    }
    // The settings are moved into the core here, so the defaults must be in place by now.
    return node.AddComponent<KeaSDKCore>(std::move(settings));
}

}  // namespace KeaSDK
