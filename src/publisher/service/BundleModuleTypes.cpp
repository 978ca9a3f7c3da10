#include "publisher/service/BundleModuleTypes.h"

#include "core/Log.h"
#include "publisher/acquisition/AcquisitionModule.h"
#include "publisher/ads/AdsMediationModule.h"
#include "publisher/analytics/AnalyticsModule.h"
#include "sdk_standins/StandInJournal.h"

namespace KeaSDK {

ModuleTypes BundleModuleTypes() {
    return {AnalyticsModule::AnalyticsModule::Registration(),
            AdsMediationModule::AdsMediationModule::Registration(),
            AcquisitionModule::AcquisitionModule::Registration()};
}

KeaSDKCore& AddKeaSDKBundle(engine::Node& node, KeaSDKCoreSettings settings) {
    engine::Engine& engine = node.GetEngine();
    if (KeaSDKCore::Instance(engine) == nullptr) {
        // The run log names these SDKs as if they were there: say once where their calls go.
        engine::Log::Info(
            "Facebook and Tenjin SDK calls go to local stand-ins (nothing leaves the machine); "
            "their journals are in " +
            engine::StandInJournal::FolderOf(engine).string());
    }
    if (!settings.iDHolder) {
        settings.iDHolder = &node.AddChild("IDHolder").AddComponent<IDHolderManager>();
    }
    if (settings.moduleTypes.empty()) {
        settings.moduleTypes = BundleModuleTypes();
    }
    return node.AddComponent<KeaSDKCore>(std::move(settings));
}

}  // namespace KeaSDK
