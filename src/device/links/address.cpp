#include "device/links/address.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include <curl/curl.h>
#include <fmt/core.h>

namespace device {
namespace {

/// The parser that also fetches, so that what is checked is what is reached.
class Url {
public:
    /// A relative address is read against the one before.
    bool Set(const std::string& address) {
        return curl_url_set(url_.get(), CURLUPART_URL, address.c_str(), 0) == CURLUE_OK;
    }
    std::string Get(CURLUPart part) const {
        char* text = nullptr;
        if (curl_url_get(url_.get(), part, &text, 0) != CURLUE_OK) return {};
        const std::unique_ptr<char, decltype(&curl_free)> owner(text, curl_free);
        return text;
    }

private:
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url_{curl_url(), curl_url_cleanup};
};

}  // namespace

std::string Lowered(std::string_view text) {
    std::string lowered;
    for (const unsigned char each : text) lowered += static_cast<char>(std::tolower(each));
    return lowered;
}

std::string SchemeOf(std::string_view address) {
    const std::size_t colon = address.find(':');
    if (colon == address.npos ||
        std::ranges::any_of(address, [](unsigned char c) { return c <= ' ' || c == 127; }))
        return {};
    const std::string_view scheme = address.substr(0, colon);
    const bool wellFormed = std::ranges::all_of(
        scheme, [](unsigned char c) { return std::isalnum(c) || c == '+' || c == '-' || c == '.'; });
    return wellFormed ? Lowered(scheme) : "";
}

std::string HostOf(std::string_view address) {
    const std::string scheme = SchemeOf(address);
    // Browsers read a backslash as a slash, and would see another host than we do.
    if ((scheme != "http" && scheme != "https") || address.find('\\') != address.npos) return {};
    Url url;
    return url.Set(std::string(address)) ? Lowered(url.Get(CURLUPART_HOST)) : "";
}

std::string ResolveLink(const std::string& base, const std::string& link) {
    if (!SchemeOf(link).empty()) return link;
    Url url;
    return url.Set(base) && url.Set(link) ? url.Get(CURLUPART_URL) : "";
}

std::string PercentEncoded(std::string_view text) {
    std::string encoded;
    for (const unsigned char each : text) {
        const bool plain =
            std::isalnum(each) || std::string_view("-._~").find(each) != std::string_view::npos;
        encoded += plain ? std::string(1, static_cast<char>(each)) : fmt::format("%{:02X}", each);
    }
    return encoded;
}

}  // namespace device
