#pragma once

// Reading and writing the addresses of pages and links.

#include <string>
#include <string_view>

namespace device {

/// In lower case; empty when the text is no address, or has blanks or control characters in it.
std::string SchemeOf(std::string_view address);
/// In lower case, without user and port; empty unless it is a well-formed http or https address.
std::string HostOf(std::string_view address);
inline bool IsWebAddress(std::string_view address) {
    return !HostOf(address).empty();
}
/// What `link` stands for on the page at `base`; empty when it cannot be made out.
std::string ResolveLink(const std::string& base, const std::string& link);
std::string PercentEncoded(std::string_view text);
std::string Lowered(std::string_view text);

}  // namespace device
