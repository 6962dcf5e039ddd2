/*
 * Holds the part of a link that does not depend on how bytes travel: an inbox with a size limit,
 * the cause of the ending and the keep-alive deadline, all behind one mutex because the network
 * and the client may use them from different threads. Derived links fill the inbox through
 * `Deliver` and finish with `End`; the client drains it through `Receive` and then sees the
 * ending. The transport keeps weak references to dialled links so that it can cut them when the
 * network goes.
 */
#include "rooms/client/transport.h"

#include <cstddef>

namespace rooms {
namespace {

constexpr std::size_t kMaxInboxBytes = std::size_t{16} * 1024 * 1024;

// Counts the record as well as its bytes, so that even a flood of empty messages reaches the
// limit.
std::size_t Footprint(const Arrival& arrival) {
    return sizeof arrival + arrival.bytes.size();
}

class FailedLink final : public Link {
public:
    explicit FailedLink(DisconnectCause cause) { End(cause); }
    void Send(std::string) override {}
    void Close() override {}
    void Cut(DisconnectCause) override {}
};

}  // namespace

std::string_view ToString(DisconnectCause cause) {
    switch (cause) {
        case DisconnectCause::ByClient: return "ByClient";
        case DisconnectCause::NoNetwork: return "NoNetwork";
        case DisconnectCause::InvalidAddress: return "InvalidAddress";
        case DisconnectCause::CannotConnect: return "CannotConnect";
        case DisconnectCause::UntrustedServer: return "UntrustedServer";
        case DisconnectCause::ConnectionLost: return "ConnectionLost";
        case DisconnectCause::TimedOut: return "TimedOut";
        case DisconnectCause::ByServer: return "ByServer";
        case DisconnectCause::ProtocolError: return "ProtocolError";
        case DisconnectCause::QueueOverflow: return "QueueOverflow";
        case DisconnectCause::KeepAliveExpired: return "KeepAliveExpired";
    }
    return "Unknown";
}

bool Link::HasNews() const {
    const std::lock_guard lock(mutex_);
    return !inbox_.empty() || ending_;
}

std::optional<Arrival> Link::Receive() {
    const std::lock_guard lock(mutex_);
    if (inbox_.empty()) return std::nullopt;
    Arrival arrival = std::move(inbox_.front());
    inbox_.pop_front();
    // Measured after the move, when `arrival` owns the bytes, so it subtracts exactly what
    // `Deliver` added.
    inboxBytes_ -= Footprint(arrival);
    return arrival;
}

std::optional<DisconnectCause> Link::Ending() const {
    const std::lock_guard lock(mutex_);
    // While messages are still unread the ending stays hidden, so the client handles them before
    // it learns of the end.
    return inbox_.empty() ? ending_ : std::nullopt;
}

void Link::KeepAliveUntil(Millis deadline) {
    const std::lock_guard lock(mutex_);
    keepAliveUntil_ = deadline;
}

bool Link::Deliver(Arrival arrival) {
    const std::lock_guard lock(mutex_);
    // Arrivals after the end are dropped but reported as delivered, so the caller does not mistake
    // them for an overflow.
    if (ending_) return true;
    if (inboxBytes_ + Footprint(arrival) > kMaxInboxBytes) return false;
    inboxBytes_ += Footprint(arrival);
    inbox_.push_back(std::move(arrival));
    return true;
}

void Link::End(DisconnectCause cause) {
    const std::lock_guard lock(mutex_);
    if (!ending_) ending_ = cause;
}

bool Link::IsNeglected(Millis now) const {
    const std::lock_guard lock(mutex_);
    return now > keepAliveUntil_;
}

std::shared_ptr<Link> Transport::Open(const std::string& address) {
    if (!isReachable_) return std::make_shared<FailedLink>(DisconnectCause::NoNetwork);
    std::shared_ptr<Link> link = Dial(address);
    if (!link) return std::make_shared<FailedLink>(DisconnectCause::InvalidAddress);
    // Forgets links that are already gone, or the list would grow with every reconnect.
    std::erase_if(links_, [](const auto& each) { return each.expired(); });
    links_.push_back(link);
    return link;
}

void Transport::SetReachable(bool isReachable) {
    isReachable_ = isReachable;
    if (isReachable) return;
    for (const auto& each : links_) {
        // A link may have been released since it was opened; locking keeps a surviving one alive
        // during the cut.
        if (const auto link = each.lock()) link->Cut(DisconnectCause::NoNetwork);
    }
    links_.clear();
}

}  // namespace rooms
