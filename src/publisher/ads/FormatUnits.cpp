/*
 * Passes a format unit's reset on to its delayer, if any.
 */
#include "publisher/ads/FormatUnits.h"

namespace KeaSDK::AdsMediationModule {

void AdFormatUnit::ResetDelayer() {
    if (delayerRequester) {
        delayerRequester->Reset();
    }
}

}  // namespace KeaSDK::AdsMediationModule
