#include "rooms/protocol/address.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace rooms {
namespace {

bool IsHost(std::string_view host, std::string_view punctuation) {
    return !host.empty() && std::ranges::all_of(host, [&](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || punctuation.find(c) != std::string_view::npos;
    });
}

// The whole text must be digits that fit 16 bits: "", "80a" and "65536" fail, "0" passes.
std::optional<std::uint16_t> ParsePort(std::string_view text) {
    std::uint16_t port = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return port;
}

}  // namespace

std::string Endpoint::ToString() const {
    const bool isV6 = host.find(':') != std::string::npos;
    return (isV6 ? "[" + host + "]" : host) + ":" + std::to_string(port);
}

std::string ServerAddress::HttpBase() const {
    return (isSecure ? "https://" : "http://") + endpoint.ToString() + path +
           (path.ends_with('/') ? "" : "/");
}

std::optional<Endpoint> ParseEndpoint(std::string_view text, std::optional<std::uint16_t> defaultPort) {
    std::optional<std::uint16_t> port = defaultPort;
    // A closing bracket at the end means no port was given, so the colons of "[::1]" are left
    // alone while "[::1]:80" splits at its last one.
    if (const auto colon = text.rfind(':'); colon != std::string_view::npos && !text.ends_with(']')) {
        port = ParsePort(text.substr(colon + 1));
        text = text.substr(0, colon);
    }
    const bool isBracketed = text.starts_with('[') && text.ends_with(']');
    if (isBracketed) text = text.substr(1, text.size() - 2);
    // Colons pass only within brackets: a bare "::1" was split into host ":" and port 1, and is
    // refused here. A port that is present but unreadable has replaced the default, so "host:"
    // fails too.
    if (!port || !IsHost(text, isBracketed ? ":." : ".-_")) return std::nullopt;
    return Endpoint{std::string(text), *port};
}

std::optional<ServerAddress> ParseServerAddress(std::string_view url) {
    const bool isSecure = url.starts_with("wss://");
    if (!isSecure && !url.starts_with("ws://")) return std::nullopt;
    url.remove_prefix(url.find("//") + 2);

    const auto slash = url.find('/');
    const auto endpoint = ParseEndpoint(url.substr(0, slash), isSecure ? 443 : 80);
    const std::string_view path = slash == std::string_view::npos ? "/" : url.substr(slash);
    const bool isPrintable = std::ranges::all_of(path, [](char c) { return c > ' ' && c < 0x7f; });
    if (!endpoint || !isPrintable) return std::nullopt;
    return ServerAddress{isSecure, *endpoint, std::string(path)};
}

}  // namespace rooms
