#include "device/links/address.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include <fmt/core.h>

#include "device/http/web_library.h"

namespace device {
namespace {

/// The parser that also fetches, so that what is checked is what is reached. Without the web library no
/// address is understood.
class Url {
public:
    Url() : web_(WebLibrary::Get()), url_(web_ ? web_->url() : nullptr) {}
    Url(const Url&) = delete;
    Url& operator=(const Url&) = delete;
    ~Url() {
        if (url_) web_->urlCleanup(url_);
    }

    /// A relative address is read against the one before.
    bool Set(const std::string& address) {
        return url_ && web_->urlSet(url_, CURLUPART_URL, address.c_str(), 0) == CURLUE_OK;
    }
    std::string Get(CURLUPart part) const {
        char* text = nullptr;
        if (!url_ || web_->urlGet(url_, part, &text, 0) != CURLUE_OK) return {};
        const std::unique_ptr<char, decltype(web_->free)> owner(text, web_->free);
        return text;
    }

private:
    const WebLibrary* web_;
    CURLU* url_;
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
