// What carries a client's messages: real sockets in the game, function calls in tests.
#pragma once

#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "rooms/protocol/limits.h"

namespace rooms {

enum class DisconnectCause {
    ByClient,
    NoNetwork,
    InvalidAddress,
    CannotConnect,
    UntrustedServer,
    ConnectionLost,
    TimedOut,
    ByServer,
    ProtocolError,
    QueueOverflow,
    KeepAliveExpired,
};

std::string_view ToString(DisconnectCause cause);

struct Arrival {
    std::string bytes;
    Millis at{};
};

// One connection. No call blocks. What arrives waits here, from whichever thread, until the client takes it.
class Link {
public:
    virtual ~Link() = default;

    // May be called at once; messages wait for the connection to open.
    virtual void Send(std::string message) = 0;
    // Sends what is still waiting, then closes.
    virtual void Close() = 0;
    // Drops the connection as a pulled cable would.
    virtual void Cut(DisconnectCause cause) = 0;

    // Something has arrived, or the link has ended.
    bool HasNews() const;
    std::optional<Arrival> Receive();
    // Why the link ended, once everything that came before the end has been received.
    std::optional<DisconnectCause> Ending() const;

    // The link answers the server by itself until then, however long the app stands still.
    void KeepAliveUntil(Millis deadline);

protected:
    // False when the client has left too much unread.
    bool Deliver(Arrival arrival);
    // The first cause stands.
    void End(DisconnectCause cause);
    bool IsNeglected(Millis now) const;

private:
    mutable std::mutex mutex_;
    std::deque<Arrival> inbox_;
    std::size_t inboxBytes_ = 0;
    std::optional<DisconnectCause> ending_;
    Millis keepAliveUntil_ = Millis::max();
};

class Transport {
public:
    virtual ~Transport() = default;

    // The clock of time-outs and pacing. It is the server's kind of time, never the game's.
    virtual Millis Now() const = 0;

    // Never null: a failure shows as the link's ending. The link must not outlive the transport.
    std::shared_ptr<Link> Open(const std::string& address);

    // Losing the network cuts every link, and new ones fail until it is back.
    void SetReachable(bool isReachable);
    bool IsReachable() const { return isReachable_; }

protected:
    // Null when the address is not one.
    virtual std::shared_ptr<Link> Dial(const std::string& address) = 0;

private:
    std::vector<std::weak_ptr<Link>> links_;
    bool isReachable_ = true;
};

}  // namespace rooms
