#include "publisher/consent/IPGeolocationRequest.h"

#include <nlohmann/json.hpp>

#include "core/Engine.h"
#include "core/Log.h"
#include "publisher/consent/ConsentEndpoints.h"
#include "publisher/core/KeLog.h"

namespace KeaSDK {

void IPGeolocationRequest::GeolocateUser(RequestCompletion completion, RequestFailure failure) {
    KeLog::Log(GetEngine(), "IP Geolocation request start...", KeLogLevel::INFOS);
    const ConsentEndpoints endpoints = ConsentEndpoints::Load(GetEngine().GetResources());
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

std::optional<IPLocApplicableLaw> IPGeolocationRequest::ParseAnswer(std::string_view body) {
    const nlohmann::json answer = nlohmann::json::parse(body, nullptr, false);
    if (!answer.is_object()) {
        return std::nullopt;
    }
    auto law = answer.find("law");
    if (law == answer.end() || !law->is_string()) {
        return std::nullopt;
    }
    return IPLocApplicableLaw{law->get<std::string>()};
}

engine::Routine IPGeolocationRequest::Request(std::string address, RequestCompletion completion,
                                              RequestFailure failure) {
    engine::Engine& engine = GetEngine();
    std::string error;
    std::optional<IPLocApplicableLaw> answer;
    if (address.empty()) {
        // Answered in a later frame all the same, like any request.
        co_await engine::NextFrame{};
        error = "no IP-geolocation endpoint is configured";
    } else {
        engine::net::HttpRequest request = _options;
        request.url = std::move(address);
        auto operation = engine.Extension<engine::net::Http>().Get(std::move(request));
        co_await engine::net::UntilAnswered(operation);
        const engine::net::HttpResponse& response = operation->Response();
        if (!response.Succeeded()) {
            error = response.error;
        } else {
            answer = ParseAnswer(response.body);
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
