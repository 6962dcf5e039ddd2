// Where a server is: "ws://host:port/path" or "wss://...".
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rooms {

struct Endpoint {
    std::string host;  // an IPv6 address is held without its brackets
    std::uint16_t port = 0;

    std::string ToString() const;
};

struct ServerAddress {
    bool isSecure = false;
    Endpoint endpoint;
    std::string path = "/";

    // The same server over HTTP, ending in a slash: its files and "health" are found below this.
    std::string HttpBase() const;
};

// "host:port" or "[v6]:port"; the port may be left out when there is a default.
std::optional<Endpoint> ParseEndpoint(std::string_view text, std::optional<std::uint16_t> defaultPort = {});
std::optional<ServerAddress> ParseServerAddress(std::string_view url);

inline constexpr std::uint16_t kDefaultPort = 7654;

}  // namespace rooms
