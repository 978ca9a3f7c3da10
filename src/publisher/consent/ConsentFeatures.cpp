/*
 * Adds the tracking-authorisation component before the consent component and returns the latter
 * through its interface.
 */
#include "publisher/consent/ConsentFeatures.h"

#include "publisher/consent/IDFATrackerFeature.h"
#include "publisher/consent/UserConsentFeature.h"

namespace KeaSDK {

IConsentFeature& AddConsentFeatures(engine::Node& node) {
    node.AddComponent<IDFATrackerFeature>();
    return node.AddComponent<UserConsentFeature>();
}

}  // namespace KeaSDK
