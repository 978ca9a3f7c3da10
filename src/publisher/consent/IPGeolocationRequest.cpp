/*
 * Asks the configured endpoint for the applicable law and reports through one of two callbacks.
 * GeolocateUser loads the endpoints afresh and starts the Request routine, which checks the
 * address, sends the GET, waits and parses the body. Each way of failing fills error and leaves
 * answer empty, so the single test after the branches chooses between failure and completion.
 */
#include "publisher/consent/IPGeolocationRequest.h"

#include "core/Engine.h"
#include "core/Log.h"
#include "net/WebAddress.h"
#include "publisher/consent/ConsentEndpoints.h"
#include "publisher/core/KeLog.h"

namespace KeaSDK {

namespace {
// Why the request address may not be asked, or empty when it may.
std::string RefusalOf(std::string_view address, const std::optional<engine::net::WebAddress>& web) {
    // Tested first, so that an unconfigured endpoint gets its own message and not one about its
    // scheme.
    if (address.empty()) {
        return "no IP-geolocation endpoint is configured";
    }
    if (!web) {
        return "the endpoint " + engine::Printable(address) + " is not an http or https address";
    }
    if (!engine::net::IsProtectedOrLocal(*web)) {
        return "the endpoint " + engine::Printable(address) +
               " is refused: plain http is accepted only for this machine, use https";
    }
    return {};
}
}  // namespace

void IPGeolocationRequest::GeolocateUser(RequestCompletion completion, RequestFailure failure) {
    KeLog::Log(GetEngine(), "IP Geolocation request start...", KeLogLevel::INFOS);
    const ConsentEndpoints endpoints = ConsentEndpoints::Load(GetEngine().GetResources());
    // An unset endpoint is passed on empty: RequestAddress would make it the bare "/iploc/" and
    // hide that nothing is configured.
    StartRoutine(
        Request(endpoints.ipGeolocation.empty() ? std::string() : RequestAddress(endpoints.ipGeolocation),
                std::move(completion), std::move(failure)));
}

std::string IPGeolocationRequest::RequestAddress(std::string_view endpoint) {
    while (!endpoint.empty() && endpoint.back() == '/') {
        endpoint.remove_suffix(1);
    }
    return std::string(endpoint) + Path;
}

// Address and callbacks are taken by value because the coroutine outlives the call that starts it;
// references to the caller's temporaries would dangle at the first suspension.
engine::Routine IPGeolocationRequest::Request(std::string address, RequestCompletion completion,
                                              RequestFailure failure) {
    engine::Engine& engine = GetEngine();
    std::string error;
    std::optional<IPLocApplicableLaw> answer;
    const std::optional<engine::net::WebAddress> web = engine::net::ParseWebAddress(address);
    const std::string refusal = RefusalOf(address, web);
    if (!refusal.empty()) {
        // Answered in a later frame all the same, like any request.
        co_await engine::NextFrame{};
        error = refusal;
    } else {
        // A copy, so that the address and redirect limit set here do not stay in _options.
        engine::net::HttpRequest request = _options;
        // web holds a value here, since RefusalOf turns away an address that did not parse.
        if (web->scheme == "http") {
            // A redirect could lead plain http off this machine.
            request.maxRedirects = 0;
        }
        request.url = std::move(address);
        auto operation = engine.Extension<engine::net::Http>().Get(std::move(request));
        co_await engine::net::UntilAnswered(operation);
        const engine::net::HttpResponse& response = operation->Response();
        if (!response.Succeeded()) {
            error = response.error;
        } else {
            answer = ParseIPLocAnswer(response.body);
            if (!answer) {
                error = "the answer is not a JSON object with a text member law";
            }
        }
    }
    if (!answer) {
        KeLog::Log(engine, "IP Geolocation request failed: " + error, KeLogLevel::INFOS);
        if (failure) {
            failure(error);
        }
        co_return;
    }
    KeLog::Log(engine, "IP Geolocation request succeed with law: " + engine::Printable(answer->law),
               KeLogLevel::INFOS);
    if (completion) {
        completion(*answer);
    }
}

}  // namespace KeaSDK
