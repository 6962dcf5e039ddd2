// Keeps a server running on this machine for as long as the game does, starting one when none answers.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "rooms/protocol/address.h"

namespace rooms {

// The server is no child of ours: another window may be using it, so it outlives us and exits once idle.
class LocalServer {
public:
    // Waits a moment for a server it had to start, so that the first downloads find it.
    explicit LocalServer(std::filesystem::path program, std::uint16_t port = kDefaultPort,
                         int idleSeconds = 20);
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;
    ~LocalServer();

    std::string Address() const;
    bool IsAnswering() const;

    // pellamora-server, beside the running program.
    static std::filesystem::path InstalledProgram();

private:
    void Launch() const;

    struct Keeper;
    std::filesystem::path program_;
    Endpoint endpoint_;
    int idleSeconds_;
    std::unique_ptr<Keeper> keeper_;
};

}  // namespace rooms
