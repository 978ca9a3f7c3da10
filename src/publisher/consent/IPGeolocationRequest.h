#pragma once
// IPGeolocationRequest: one IP-geolocation request, a component added to the
// consent feature's node. GeolocateUser sends an HTTP GET to "/iploc/" of
// the configured endpoint (ConsentEndpoints) and, in a later frame, calls
// exactly one of its callbacks on the main thread:
//   completion  the answer is a JSON object with a text member "law"
//               (other members are ignored);
//   failure     a network error, an HTTP error status, no configured
//               endpoint, an endpoint that is refused, or an answer that is
//               not such an object.
// The answer decides whether modules may use personal data, so the endpoint
// must be https; plain http is refused unless it names this machine (tests,
// development), and then no redirect is followed. The transfer keeps the
// network layer's time limits (10 s to connect, 30 s in all).

#include <functional>
#include <optional>
#include <string>

#include "core/Component.h"
#include "core/Routine.h"
#include "net/Http.h"
#include "publisher/consent/IPLocApplicableLaw.h"

namespace KeaSDK {

class IPGeolocationRequest final : public engine::Component {
  public:
    static constexpr const char* Path = "/iploc/";

    using RequestCompletion = std::function<void(const IPLocApplicableLaw& answer)>;
    using RequestFailure = std::function<void(const std::string& error)>;

    void GeolocateUser(RequestCompletion completion, RequestFailure failure);

    // The address asked for a base endpoint: the endpoint without trailing
    // slashes, then "/iploc/".
    static std::string RequestAddress(std::string_view endpoint);

    // Transfer settings (time limits, a test's certificate bundle); the
    // address is always set from the endpoint.
    void SetRequestOptions(engine::net::HttpRequest options) { _options = std::move(options); }

  private:
    engine::Routine Request(std::string address, RequestCompletion completion, RequestFailure failure);

    engine::net::HttpRequest _options;
};

}  // namespace KeaSDK
