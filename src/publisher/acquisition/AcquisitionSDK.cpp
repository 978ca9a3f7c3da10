/*
 * Holds what attribution adapters have in common, the storing and logging of bundle identifiers,
 * and supplies the default list of adapter types.
 */
#include "publisher/acquisition/AcquisitionSDK.h"

#include "publisher/acquisition/TenjinSDK.h"
#include "publisher/core/KeLog.h"

namespace KeaSDK::AcquisitionModule {

void AcquisitionSDK::InitBundleID(const std::string& iOSBundleID, const std::string& androidBundleID) {
    _iOSBundleID = iOSBundleID;
    _androidBundleID = androidBundleID;
    KeLog::Log(_engine, "Acquisition Bundle ID iOS = " + iOSBundleID, KeLogLevel::DEBUG);
    KeLog::Log(_engine, "Acquisition Bundle ID Android = " + androidBundleID, KeLogLevel::DEBUG);
}

std::vector<AcquisitionSDKType> AcquisitionSDKTypes() {
    // Holds a factory, not an instance; an adapter exists only once make is called.
    return {AcquisitionSDKType::Of<TenjinSDK>()};
}

}  // namespace KeaSDK::AcquisitionModule
