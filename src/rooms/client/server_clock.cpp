#include "rooms/client/server_clock.h"

#include <utility>

namespace rooms {
namespace {

constexpr Millis kAskInterval{30'000};
// Each answer lowers the bar, so that a route that has become slower is still followed.
constexpr Millis kLeniency{10};

std::uint32_t Offset(int timestamp, Millis at) {
    return static_cast<std::uint32_t>(timestamp) - static_cast<std::uint32_t>(at.count());
}

}  // namespace

void ServerClock::Restart(int timestamp, Millis arrivedAt) {
    *this = {};
    offset_ = Offset(timestamp, arrivedAt);
    nextAskAt_ = arrivedAt;
}

bool ServerClock::TakeTurnToAsk(Millis now) {
    if (askedAt_ || now < nextAskAt_) return false;
    askedAt_ = now;
    nextAskAt_ = now + kAskInterval;
    return true;
}

// The quickest round trip leaves the least doubt about when the server read its clock.
void ServerClock::OnAnswer(int timestamp, Millis arrivedAt) {
    if (!askedAt_) return;
    const Millis roundTrip = arrivedAt - *std::exchange(askedAt_, std::nullopt);
    if (!acceptableRoundTrip_ || roundTrip <= *acceptableRoundTrip_) {
        offset_ = Offset(timestamp, arrivedAt - roundTrip / 2);
        acceptableRoundTrip_ = roundTrip;
    }
    *acceptableRoundTrip_ += kLeniency;
}

}  // namespace rooms
