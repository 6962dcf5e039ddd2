/*
 * Opens a TCP port for listening and owns its descriptor, where -1 marks an object that owns
 * nothing. Construction either ends with a listening socket or throws with the endpoint in the
 * message.
 */
#include <system_error>
#include <utility>

#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "rooms/server/server.h"

namespace rooms {

ListeningSocket::ListeningSocket(const Endpoint& endpoint) {
    const std::string what = "cannot listen on " + endpoint.ToString();
    const addrinfo wanted{.ai_flags = AI_NUMERICSERV, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    // getaddrinfo reports through its own codes rather than errno, so one general error stands for
    // them.
    if (getaddrinfo(endpoint.host.c_str(), std::to_string(endpoint.port).c_str(), &wanted, &found) != 0) {
        throw std::system_error(std::make_error_code(std::errc::address_not_available), what);
    }
    const std::unique_ptr<addrinfo, void (*)(addrinfo*)> owner(found, freeaddrinfo);

    descriptor_ = socket(found->ai_family, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int on = 1;
    // SO_REUSEADDR has to come before bind to take effect; it lets a restarted server bind while
    // old connections linger in TIME_WAIT.
    if (descriptor_ < 0 || setsockopt(descriptor_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0 ||
        bind(descriptor_, found->ai_addr, found->ai_addrlen) != 0 || listen(descriptor_, SOMAXCONN) != 0) {
        // Saved first because close may overwrite errno. The close is needed here, as no
        // destructor runs for an object whose constructor throws.
        const int error = errno;
        if (descriptor_ >= 0) close(descriptor_);
        throw std::system_error(error, std::generic_category(), what);
    }
}

ListeningSocket::~ListeningSocket() {
    if (descriptor_ >= 0) close(descriptor_);
}

ListeningSocket::ListeningSocket(ListeningSocket&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)) {}

std::uint16_t ListeningSocket::Port() const {
    // The port lies at the same place in both families' addresses.
    sockaddr_in6 address{};
    socklen_t size = sizeof address;
    // Yields the port the system picked when 0 was asked for.
    getsockname(descriptor_, reinterpret_cast<sockaddr*>(&address), &size);
    return ntohs(address.sin6_port);
}

}  // namespace rooms
