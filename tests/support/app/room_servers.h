#pragma once

#include "engine/base/handle.h"
#include "rooms/client/client.h"
#include "rooms/client/in_process_transport.h"
#include "support/app/child_process.h"

namespace testing_support {

/// The real server on a free port of loopback. Its clock is the wall's.
class ServerProcess {
public:
    explicit ServerProcess(std::vector<std::string> flags = {});

    /// For AppOptions::server.
    const std::string& Address() const { return address_; }
    void Signal(int signal) { process_.Signal(signal); }
    /// Sends SIGTERM and gives the exit code.
    int Stop();

private:
    ChildProcess process_;
    std::string address_;
};

/// The room logic inside the test, for an `App` that is created after it. Its clock moves with the app's
/// frames, and the other players are bare clients that are serviced in each of them.
class InProcessRooms : engine::Tracked {
public:
    InProcessRooms();
    InProcessRooms(const InProcessRooms&) = delete;
    InProcessRooms& operator=(const InProcessRooms&) = delete;
    ~InProcessRooms();

    /// Already connected.
    rooms::Client& AddPlayer(const std::string& nickname);

    rooms::InProcessServer server;

private:
    void RunFrame();

    std::vector<std::unique_ptr<rooms::Client>> players_;
    double pendingMs_ = 0;
};

}  // namespace testing_support
