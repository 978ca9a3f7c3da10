#pragma once
// Binds the stand-ins of every outside service (analytics, attribution,
// tracking authorisation) to an engine, in place of real SDKs, and says once
// in the run log where their calls go. Returns the stand-ins for tests.

namespace engine {

class Engine;
class FacebookSdkStandIn;
class TenjinSdkStandIn;
class TrackingAuthorizationStandIn;

struct SdkStandIns {
    FacebookSdkStandIn& facebook;
    TenjinSdkStandIn& tenjin;
    TrackingAuthorizationStandIn& trackingAuthorization;
};

SdkStandIns BindSdkStandIns(Engine& engine);

}  // namespace engine
