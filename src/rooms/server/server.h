// The room service on a port: WebSocket for rooms and chat, plain HTTP for files and the health check.
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>

#include "rooms/protocol/address.h"
#include "rooms/protocol/limits.h"

namespace rooms {

struct ServerOptions {
    std::filesystem::path files;  // empty serves none
    std::size_t maxConnections = 16'000;
    std::size_t maxConnectionsPerAddress = 64;             // loopback is exempt
    std::size_t maxIdleRoomsPerAddress = 64;               // rooms it created and plays in none of
    std::size_t maxQueuedBytes = std::size_t{256} * 1024;  // for each connection
    Millis handshakeTime = kHandshakeTime;
    Millis silenceLimit{9000};
    std::optional<Millis> exitWhenIdle;
    bool stopOnSignals = false;  // SIGTERM and SIGINT
};

// A bound port. Apart from the server, so that a process can take its port before it detaches.
class ListeningSocket {
public:
    // Throws std::system_error when the address is not to be had.
    explicit ListeningSocket(const Endpoint& endpoint);
    ListeningSocket(const ListeningSocket&) = delete;
    ListeningSocket& operator=(const ListeningSocket&) = delete;
    ~ListeningSocket();
    ListeningSocket(ListeningSocket&& other) noexcept;

    std::uint16_t Port() const;

private:
    friend class Server;
    int descriptor_ = -1;
};

class Server {
public:
    Server(ListeningSocket socket, ServerOptions options);
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;
    ~Server();

    // Serves on the calling thread until stopped.
    void Run();
    // From any thread. Clients are told goodbye first.
    void Stop();

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace rooms
