/*
 * Puts a rate limit, an answer deadline and a single ending around a link. `Send` encodes into
 * `held_`, `Flush` passes on what the allowance permits, and `Pump` repeats that each frame.
 * `Receive` decodes one arrival at a time and is also where `ending_` is set, so the owner learns
 * of an end only by polling.
 */
#include "rooms/client/connection.h"

#include "rooms/protocol/codec.h"

namespace rooms {
namespace {

constexpr Millis kAnswerTime{10'000};
// Enough for the echo of a nearby server. Many requests have none, so it is not worth more.
constexpr Millis kEchoTime{5};
constexpr std::size_t kMaxHeldRequests = 2000;

}  // namespace

Connection::Connection(Transport& transport, const std::string& address, request::Hello hello)
    : transport_(transport), link_(transport.Open(address)) {
    hello.protocol = kProtocolVersion;
    Send(hello);
    ExpectAnswer();
}

Connection::~Connection() {
    // Bypasses the allowance, since no later `Flush` will come for what is left.
    for (std::string& bytes : held_) link_->Send(std::move(bytes));
    link_->Close();
}

bool Connection::Send(const Request& request) {
    std::string bytes = Encode(request);
    // Our own bytes go through the request decoder first, and what it rejects is not queued.
    if (!DecodeRequest(bytes)) return false;
    if (held_.size() == kMaxHeldRequests) {
        link_->Cut(DisconnectCause::QueueOverflow);
        return false;
    }
    held_.push_back(std::move(bytes));
    Flush();
    return true;
}

void Connection::Pump(float keepAliveSeconds) {
    link_->KeepAliveUntil(transport_.Now() +
                          std::chrono::duration_cast<Millis>(std::chrono::duration<float>(keepAliveSeconds)));
    Flush();
}

void Connection::Flush() {
    // Stops at the first request that costs too much for now, even if a smaller one waits behind
    // it, which keeps the order.
    while (!held_.empty() && allowance_.Spend(RequestCost(held_.front().size()), transport_.Now())) {
        link_->Send(std::move(held_.front()));
        held_.pop_front();
        unansweredSince_ = transport_.Now();
    }
}

std::optional<Connection::Received> Connection::Receive() {
    if (ending_) return std::nullopt;
    const std::optional<Arrival> arrival = link_->Receive();
    if (!arrival) {
        ending_ = link_->Ending();
        // Checked only when nothing has arrived, so an answer read late still counts. Asked at
        // 5,000 ms, the server has until 15,000; at 15,001 the time is up.
        if (!ending_ && answerDueAt_ && transport_.Now() > *answerDueAt_) ending_ = DisconnectCause::TimedOut;
        return std::nullopt;
    }
    unansweredSince_.reset();
    std::optional<Notice> notice = DecodeNotice(arrival->bytes);
    if (!notice) {
        ending_ = DisconnectCause::ProtocolError;
        return std::nullopt;
    }
    if (std::holds_alternative<notice::Goodbye>(*notice)) ending_ = DisconnectCause::ByServer;
    return Received{std::move(*notice), arrival->at};
}

std::optional<DisconnectCause> Connection::Ending() const {
    return ending_;
}

bool Connection::IsAwaitingAnswer() const {
    return (answerDueAt_ || (unansweredSince_ && transport_.Now() - *unansweredSince_ < kEchoTime)) &&
           !link_->HasNews();
}

void Connection::ExpectAnswer() {
    answerDueAt_ = transport_.Now() + kAnswerTime;
}

}  // namespace rooms
