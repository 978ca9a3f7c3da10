/*
 * Parses the answer body without exceptions: malformed text becomes a discarded value and fails
 * the object test. The law text is passed on unchecked, even when empty.
 */
#include "publisher/consent/IPLocApplicableLaw.h"

#include <nlohmann/json.hpp>

namespace KeaSDK {

std::optional<IPLocApplicableLaw> ParseIPLocAnswer(std::string_view body) {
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

}  // namespace KeaSDK
