#pragma once
// The consent part of the driver's "state":
//   {"law": text, "status": "UNKNOWN"|"OPTIN"|"OPTOUT", "modules": {identifier: bool}}
// Without a consent feature: an empty law, UNKNOWN and no modules.

#include <nlohmann/json.hpp>

namespace KeaSDK {

class UserConsentFeature;

nlohmann::json ConsentStateJson(const UserConsentFeature* feature);

}  // namespace KeaSDK
