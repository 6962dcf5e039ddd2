// ws:// and wss:// connections, run by one thread of their own so that they live through pauses and loads.
#pragma once

#include "rooms/client/transport.h"

namespace rooms {

struct WebSocketOptions {
    // A PEM file of authorities to trust besides the system's.
    std::string extraAuthorities;
    // A server that answers nothing, not even a ping, for this long is given up.
    Millis silenceLimit{9000};
};

class WebSocketTransport final : public Transport {
public:
    explicit WebSocketTransport(WebSocketOptions options = {});
    WebSocketTransport(const WebSocketTransport&) = delete;
    WebSocketTransport& operator=(const WebSocketTransport&) = delete;
    ~WebSocketTransport() override;

    Millis Now() const override;

private:
    std::shared_ptr<Link> Dial(const std::string& address) override;

    struct Network;
    WebSocketOptions options_;
    std::unique_ptr<Network> network_;  // started by the first connection
};

}  // namespace rooms
