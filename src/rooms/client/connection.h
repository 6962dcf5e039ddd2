// A link that speaks in messages: what the room client and the chat client have in common.
#pragma once

#include "rooms/client/transport.h"
#include "rooms/protocol/allowance.h"
#include "rooms/protocol/messages.h"

namespace rooms {

class Connection {
public:
    struct Received {
        Notice notice;
        Millis at{};
    };

    // The greeting leaves as soon as the link opens, without waiting for a frame.
    Connection(Transport& transport, const std::string& address, request::Hello hello);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // False, and nothing is sent, for a request that the server would close us for.
    bool Send(const Request& request);
    // Once a frame: sends what the rate limit held back and renews the keep-alive.
    void Pump(float keepAliveSeconds);

    std::optional<Received> Receive();
    // Set once the connection is over and `Receive` has nothing more.
    std::optional<DisconnectCause> Ending() const;

    // Between these two, a server that stays quiet for too long ends the connection.
    void ExpectAnswer();
    void GotAnswer() { answerDueAt_.reset(); }
    // Nothing has arrived, though an answer is due or a request has only just left.
    bool IsAwaitingAnswer() const;

private:
    void Flush();

    Transport& transport_;
    std::shared_ptr<Link> link_;
    // Half of what the server grants, so that a game running fast, or messages bunched by the network, get
    // through.
    Allowance allowance_{kRequestBurst / 2, kRequestInterval * 2};
    std::deque<std::string> held_;
    std::optional<Millis> answerDueAt_;
    std::optional<Millis> unansweredSince_;
    std::optional<DisconnectCause> ending_;
};

}  // namespace rooms
