#pragma once
// The consent features as the core adds them to its node: the
// tracking-authorisation step, then the consent feature that uses it.

#include "core/Node.h"
#include "publisher/core/IConsentFeature.h"

namespace KeaSDK {

// Fits KeaSDKCoreSettings::addConsentFeatures.
IConsentFeature& AddConsentFeatures(engine::Node& node);

}  // namespace KeaSDK
