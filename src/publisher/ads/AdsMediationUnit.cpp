/*
 * Default setup steps of an ads unit, which keep the module's address and the first identifier
 * holder, plus an empty list of unit types.
 */
#include "publisher/ads/AdsMediationUnit.h"

#include "publisher/core/KeLog.h"

namespace KeaSDK::AdsMediationModule {

void AdsMediationUnit::Initialize(engine::Component& /*mono*/, IAdsMediationCallbacks& moduleCallbacks,
                                  bool /*consentStatus*/) {
    callbacks = &moduleCallbacks;
}

void AdsMediationUnit::SetIDHolder(InternalIDHolder* holder) {
    // A second holder is refused, so the first stays in use.
    if (id_holder) {
        KeLog::Log(_engine, "ID Holder already set", KeLogLevel::DEBUG);
        return;
    }
    id_holder = holder;
}

std::vector<AdsMediationUnitType> AdsMediationUnitTypes() {
    return {};
}

}  // namespace KeaSDK::AdsMediationModule
