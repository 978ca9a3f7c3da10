#pragma once
// LawBehaviour: the authored test override of the applicable law (the core's
// forcedLaw). DEFAULT leaves the law to the consent record and geolocation.

namespace KeaSDK {

enum class LawBehaviour { DEFAULT = 0, GDPR = 1, CCPA = 2 };

}  // namespace KeaSDK
