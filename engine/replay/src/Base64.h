#pragma once
// Base64 (RFC 4648, with padding) for the data folder's files inside a
// recording's JSON header.

#include <optional>
#include <string>
#include <string_view>

namespace engine::replay {

std::string EncodeBase64(std::string_view bytes);
// Nothing when the text is not well-formed base64.
std::optional<std::string> DecodeBase64(std::string_view text);

}  // namespace engine::replay
