/*
 * Joins client links to the room service by plain function calls, with no socket or thread between
 * them. A message sent on a pipe enters the service at once; what the service sends back passes
 * through the pipe's far end into the link's inbox, stamped with the hand-moved clock. The server
 * holds its pipes weakly, so a link lives only as long as someone else keeps it.
 */
#include "rooms/client/in_process_transport.h"

namespace rooms {

class InProcessServer::Pipe final : public Link {
public:
    explicit Pipe(InProcessServer& server) : server_(server) {
        if (server.isRunning_) {
            peer_ = server.service_.Connect(farEnd_);
        } else {
            End(DisconnectCause::CannotConnect);
        }
    }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;
    ~Pipe() override { server_.service_.Disconnect(peer_); }

    void Send(std::string message) override { server_.service_.Receive(peer_, message); }
    void Close() override { Cut(DisconnectCause::ByClient); }
    void Cut(DisconnectCause cause) override {
        // The cause is recorded first: should the service close the far end while disconnecting,
        // `ByServer` comes second and is ignored.
        End(cause);
        server_.service_.Disconnect(peer_);
    }

    void CutIfNeglected() {
        if (IsNeglected(server_.now_)) Cut(DisconnectCause::KeepAliveExpired);
    }

private:
    struct FarEnd final : Outlet {
        explicit FarEnd(Pipe& owner) : pipe(owner) {}
        void Send(std::string_view message) override {
            if (!pipe.Deliver({std::string(message), pipe.server_.now_}))
                pipe.End(DisconnectCause::QueueOverflow);
        }
        void Close() override { pipe.End(DisconnectCause::ByServer); }
        Pipe& pipe;
    };

    InProcessServer& server_;
    FarEnd farEnd_{*this};
    PeerId peer_ = 0;
};

InProcessServer::InProcessServer(Millis start) : now_(start), service_({.clock = [this] { return now_; }}) {}

void InProcessServer::Advance(Millis elapsed) {
    // The clock moves before anything else, so the neglect check and the service's tick both see
    // the new time.
    now_ += elapsed;
    std::erase_if(pipes_, [](const auto& pipe) { return pipe.expired(); });
    for (const auto& pipe : pipes_) pipe.lock()->CutIfNeglected();
    service_.Tick();
}

void InProcessServer::Stop() {
    isRunning_ = false;
    service_.Stop();
}

std::shared_ptr<Link> InProcessTransport::Dial(const std::string&) {
    auto pipe = std::make_shared<InProcessServer::Pipe>(server_);
    server_.pipes_.push_back(pipe);
    return pipe;
}

}  // namespace rooms
