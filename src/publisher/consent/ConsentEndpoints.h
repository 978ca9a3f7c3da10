#pragma once
// ConsentEndpoints: the outside addresses of the consent feature, read from
// the data asset "KeaSDK/Endpoints", which a deployment replaces:
//   {"ipGeolocation": "https://host", "privacyPolicy": "https://host/privacy"}
// No address is built into the code; a missing asset or member is an empty
// address, and the feature then goes without (no geolocation, no link).

#include <string>

#include "core/Resources.h"

namespace KeaSDK {

struct ConsentEndpoints {
    static constexpr const char* AssetPath = "KeaSDK/Endpoints";

    std::string ipGeolocation;  // base address; the request goes to its "/iploc/"
    std::string privacyPolicy;

    static ConsentEndpoints Load(const engine::Resources& resources);
};

}  // namespace KeaSDK
