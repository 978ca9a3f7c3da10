#pragma once
// IPLocApplicableLaw: the IP-geolocation endpoint's answer, a JSON object
// with a text member "law" (other members are ignored). The body comes from
// the network: anything else is no answer.

#include <optional>
#include <string>
#include <string_view>

namespace KeaSDK {

struct IPLocApplicableLaw {
    std::string law;
};

// The law in an answer body, or nullopt when it is not a JSON object with a
// text member "law".
std::optional<IPLocApplicableLaw> ParseIPLocAnswer(std::string_view body);

}  // namespace KeaSDK
