#pragma once
// Web addresses: which ones the game may hand to the network or the browser.

#include <optional>
#include <string>
#include <string_view>

namespace engine::net {

struct WebAddress {
    std::string scheme;      // "http" or "https", lower case
    std::string normalized;  // the address as libcurl spells it back
    std::string host;        // as libcurl spells it: lower case, IPv6 in brackets
};

// An absolute http or https address with a host and no blank or control
// characters; nullopt for anything else.
std::optional<WebAddress> ParseWebAddress(std::string_view address);

// True for "localhost", 127.0.0.0/8 and [::1]: hosts on this machine.
bool IsLoopbackHost(std::string_view host);

// True when nothing on the network path can read or answer a request to the
// address: https, or plain http to a loopback host (tests, development).
bool IsProtectedOrLocal(const WebAddress& address);

}  // namespace engine::net
