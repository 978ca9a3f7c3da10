/*
 * Decides which addresses are usable, leaving the splitting of the text to libcurl's URL parser.
 * ParseWebAddress yields the scheme, normalized text and host, or nothing at the first failed
 * check. IsProtectedOrLocal then judges that result by its scheme and, for plain http, by
 * IsLoopbackHost, which examines the host's text and does no name lookup.
 */
#include "net/WebAddress.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <netinet/in.h>

#include <algorithm>
#include <cctype>
#include <memory>

namespace engine::net {

namespace {
struct UrlDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
struct TextDeleter {
    void operator()(char* text) const { curl_free(text); }
};
using OwnedText = std::unique_ptr<char, TextDeleter>;

// libcurl allocates the text, and the returned pointer frees it. Null stands for a part that is
// absent or could not be produced.
OwnedText Part(CURLU* url, CURLUPart part, unsigned int flags = 0) {
    char* text = nullptr;
    if (curl_url_get(url, part, &text, flags) != CURLUE_OK) {
        return nullptr;
    }
    return OwnedText(text);
}
}  // namespace

std::optional<WebAddress> ParseWebAddress(std::string_view address) {
    if (address.empty() || address.size() > 8192) {
        return std::nullopt;
    }
    for (char c : address) {
        // Where char is signed, the UTF-8 byte 0xC3 would compare as -61 and be refused as a
        // control character; as unsigned it is 195 and passes.
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7f) {
            return std::nullopt;
        }
    }
    std::unique_ptr<CURLU, UrlDeleter> url(curl_url());
    if (!url) {
        return std::nullopt;
    }
    const std::string text(address);
    // No default scheme: an address must say http or https itself.
    if (curl_url_set(url.get(), CURLUPART_URL, text.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK) {
        return std::nullopt;
    }
    OwnedText scheme = Part(url.get(), CURLUPART_SCHEME);
    OwnedText host = Part(url.get(), CURLUPART_HOST);
    if (!scheme || !host || host.get()[0] == '\0') {
        return std::nullopt;
    }
    std::string schemeText(scheme.get());
    std::transform(schemeText.begin(), schemeText.end(), schemeText.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (schemeText != "http" && schemeText != "https") {
        return std::nullopt;
    }
    OwnedText normalized = Part(url.get(), CURLUPART_URL);
    if (!normalized) {
        return std::nullopt;
    }
    std::string hostText(host.get());
    std::transform(hostText.begin(), hostText.end(), hostText.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return WebAddress{std::move(schemeText), std::string(normalized.get()), std::move(hostText)};
}

// The comparison is case-sensitive, so the host is expected in lower case, as ParseWebAddress
// returns it.
bool IsLoopbackHost(std::string_view host) {
    if (host == "localhost") {
        return true;
    }
    if (host.size() > 2 && host.front() == '[' && host.back() == ']') {
        // inet_pton takes no brackets: "[::1]" has 5 characters, and the 3 from index 1 are "::1".
        const std::string inner(host.substr(1, host.size() - 2));
        in6_addr address{};
        return inet_pton(AF_INET6, inner.c_str(), &address) == 1 && IN6_IS_ADDR_LOOPBACK(&address);
    }
    const std::string text(host);
    in_addr address{};
    return inet_pton(AF_INET, text.c_str(), &address) == 1 && (ntohl(address.s_addr) >> 24) == 127;
}

bool IsProtectedOrLocal(const WebAddress& address) {
    return address.scheme == "https" || (address.scheme == "http" && IsLoopbackHost(address.host));
}

}  // namespace engine::net
