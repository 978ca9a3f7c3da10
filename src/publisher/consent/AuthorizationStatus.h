#pragma once
// AuthorizationStatus: the answer of the tracking-authorisation step.

namespace KeaSDK {

enum class AuthorizationStatus {
    NOT_DETERMINED = 0,
    RESTRICTED = 1,
    DENIED = 2,
    AUTHORIZED = 3,
    NOT_ENABLED = 4
};

}  // namespace KeaSDK
