// The room logic and its clients in one process, on a clock that is moved by hand.
#pragma once

#include "rooms/client/transport.h"
#include "rooms/service/room_service.h"

namespace rooms {

// Must outlive its transports.
class InProcessServer {
public:
    explicit InProcessServer(Millis start = Millis{1'000'000});

    Millis Now() const { return now_; }
    void Advance(Millis elapsed);

    // A stopped server has dropped everyone and refuses newcomers.
    void Stop();
    void Start() { isRunning_ = true; }

    RoomService& Service() { return service_; }

private:
    friend class InProcessTransport;
    class Pipe;

    Millis now_;
    RoomService service_;
    std::vector<std::weak_ptr<Pipe>> pipes_;
    bool isRunning_ = true;
};

// A request is answered before `Send` returns; the answer is dispatched by the client's next `Service`.
class InProcessTransport final : public Transport {
public:
    explicit InProcessTransport(InProcessServer& server) : server_(server) {}

    Millis Now() const override { return server_.Now(); }

private:
    std::shared_ptr<Link> Dial(const std::string& address) override;

    InProcessServer& server_;
};

}  // namespace rooms
