#pragma once
// Web addresses: which ones the game may hand to the network or the browser.

#include <optional>
#include <string>
#include <string_view>

namespace engine::net {

struct WebAddress {
    std::string scheme;      // "http" or "https", lower case
    std::string normalized;  // the address as libcurl spells it back
};

// An absolute http or https address with a host and no blank or control
// characters; nullopt for anything else.
std::optional<WebAddress> ParseWebAddress(std::string_view address);

}  // namespace engine::net
