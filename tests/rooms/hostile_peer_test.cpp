// Peers that write their own bytes, against the room logic.
#include "rooms/protocol/codec.h"
#include "rooms/room_fixture.h"

namespace rooms::test {
namespace {

// Stands in for a client's connection: the service answers through Send() and Close(), and those
// record what came for the test to read. Receive() runs on the caller's thread, so an error sent
// from within it is in place when Ask() returns.
class RawPeer final : Outlet {
public:
    explicit RawPeer(RoomService& service, std::optional<Role> role = Role::Player,
                     const std::string& origin = {})
        : service_(service), id_(service.Connect(*this, origin)) {
        // A null role sends no greeting, which leaves the peer's first words to the test.
        if (role) Ask(request::Hello{kProtocolVersion, *role, "0.1"});
    }
    // The service was handed this object's address, and the destructor gives up id_, so a copy
    // would disconnect the same peer a second time.
    RawPeer(const RawPeer&) = delete;
    RawPeer& operator=(const RawPeer&) = delete;
    ~RawPeer() { service_.Disconnect(id_); }

    bool isClosed = false;
    Error error = Error::None;
    SeatToken token{};

    // The error that the request brought, if any.
    Error Ask(const Request& request) { return Write(Encode(request)); }
    // The old error is cleared first, so None means that this request brought none. If several
    // notices carry a reason, the last one stays.
    Error Write(std::string_view bytes) {
        error = Error::None;
        service_.Receive(id_, bytes);
        return error;
    }

private:
    void Send(std::string_view message) override {
        // Picks out the fields by name from whichever notice arrives and ignores notices that have
        // neither. A message that does not decode makes value() throw, which fails the test.
        const auto note = [&](const auto& notice) {
            if constexpr (requires { notice.reason; }) error = notice.reason;
            if constexpr (requires { notice.token; }) token = notice.token;
        };
        std::visit(note, DecodeNotice(message).value());
    }
    void Close() override { isClosed = true; }

    RoomService& service_;
    // Initialised last, so the fields above are ready before Connect() is given *this.
    PeerId id_;
};

class HostilePeer : public RoomFixture {
protected:
    // The host becomes actor 1 and the member actor 2. The time-to-live keeps a lost player's
    // seat, which the rejoin below depends on.
    HostilePeer() {
        host.CreateRoom("den", {.playerTtlMs = 20'000});
        member.Ask(request::JoinRoom{"Mallory", "den"});
        Settle();
    }

    TestPlayer& host = Connected();
    // Destroyed before the base class's server, so its Disconnect() still finds the service alive.
    RawPeer member{server.Service()};
};

TEST_F(HostilePeer, AMemberCannotActBeyondItsRightsOrTheStorageLimits) {
    const int hostsObject = host.CreateObject("Player", {})->id;
    const std::string large(kMaxPlayerPropertyBytes, 'x');
    // The member is actor 2 and not master. Its own properties may be written, so there the size
    // decides: the value alone fills the limit and the key comes on top.
    const std::pair<Request, Error> cases[] = {
        {request::SetRoomProperties{{{"Turn", 2}}}, Error::NotMaster},
        {request::SetPlayerProperties{1, {{"Paused", true}}}, Error::NotMaster},
        {request::HandOverMaster{2}, Error::NotMaster},
        {request::LoadScene{"Menu"}, Error::NotMaster},
        {request::CreateObject{hostsObject + 1, "Player"}, Error::NotOwner},
        {request::UpdateObject{hostsObject}, Error::NotOwner},
        {request::DestroyObject{hostsObject}, Error::NotOwner},
        {request::SetPlayerProperties{2, {{"hoard", large}}}, Error::TooLarge},
        {request::SetNickname{large}, Error::TooLarge},
        {request::CreateObject{2001, large}, Error::TooLarge},
        {request::ConfigureRoom{false, -1}, Error::InvalidArgument},
        {request::JoinRoom{"Twin", "den"}, Error::WrongState},
        {request::Publish{"unsubscribed"}, Error::WrongState},
    };
    for (const auto& [request, error] : cases) EXPECT_EQ(member.Ask(request), error) << request.index();
    EXPECT_EQ(host.Heard(), Lines{});
    // ConfigureRoom was refused for its -1, and its false must not have been applied on its own.
    EXPECT_TRUE(host.CurrentRoom()->isOpen);

    host.SetRoomProperties({{"a", std::string(kMaxRoomPropertyBytes / 2, 'x')}});
    // Each half fits alone. Together with their keys they pass the limit, which therefore holds
    // for the room's total and not for one write.
    host.SetRoomProperties({{"b", std::string(kMaxRoomPropertyBytes / 2, 'x')}});
    EXPECT_EQ(host.Heard(), (Lines{"room a", Because("refused", Error::TooLarge)}));
}

TEST_F(HostilePeer, OnlyTheTokenOpensASeatOrItsChat) {
    RawPeer thief(server.Service());
    RawPeer listener(server.Service(), Role::Chat);
    SeatToken guess = member.token;
    // One flipped bit makes the guess wrong while its length stays right.
    guess.back() ^= 1;
    EXPECT_EQ(thief.Ask(request::RaiseEvent{}), Error::WrongState);
    EXPECT_EQ(thief.Ask(request::Rejoin{"den", guess}), Error::SeatNotFound);
    EXPECT_EQ(listener.Ask(request::Subscribe{"den", guess}), Error::SeatNotFound);
    EXPECT_EQ(listener.Ask(request::Subscribe{"den", member.token}), Error::None);
    // The right token lets a chat connection listen, but not act as the player.
    EXPECT_EQ(listener.Ask(request::RaiseEvent{}), Error::WrongState);
    EXPECT_EQ(host.Heard(), Lines{});

    // The first connection is still open here. The host hears the seat go inactive before it is
    // taken again, under the same actor number.
    RawPeer returning(server.Service());
    EXPECT_EQ(returning.Ask(request::Rejoin{"den", member.token}), Error::None);
    EXPECT_TRUE(member.isClosed) << "the stale connection gives way";
    EXPECT_EQ(host.Heard(), (Lines{"inactive 2", "arrived 2", "event 255 from 2"}));

    returning.Ask(request::Leave{true});
    EXPECT_EQ(listener.Ask(request::Subscribe{"den", member.token}), Error::SeatNotFound);
}

TEST_F(HostilePeer, NonsenseABadGreetingOrAFloodClosesThatPeerAlone) {
    // The oversized message is reported as TooLarge and not as Malformed, although its content is
    // nonsense too.
    const std::pair<std::string, Error> firstWords[] = {
        {"", Error::Malformed},
        {std::string(kMaxRequestBytes + 1, '\1'), Error::TooLarge},
        {Encode(request::JoinRoom{"", "den"}), Error::WrongState},
        {Encode(request::Hello{kProtocolVersion + 1}), Error::UnsupportedProtocol},
    };
    for (const auto& [bytes, error] : firstWords) {
        RawPeer peer(server.Service(), std::nullopt);
        EXPECT_EQ(peer.Write(bytes), error);
        EXPECT_TRUE(peer.isClosed);
    }

    RawPeer mute(server.Service(), std::nullopt);
    RawPeer flooder(server.Service());
    // Starts at 1 because the greeting counts towards the burst. The clock stands still, so no
    // allowance comes back during the loop, and the cap ends it if no limit applies.
    int sent = 1;
    while (flooder.Ask(request::AskTime{}) == Error::None && sent < 10'000) ++sent;
    EXPECT_EQ(sent, kRequestBurst);
    EXPECT_TRUE(flooder.isClosed);
    server.Advance(kHandshakeTime);
    EXPECT_EQ(mute.error, Error::HandshakeTooSlow);

    // The host and the member. The mute peer and the flooder are still in scope, so it was the
    // service that dropped them.
    EXPECT_EQ(server.Service().PeerCount(), 2u);
    EXPECT_EQ(host.Heard(), Lines{});
}

TEST_F(HostilePeer, GuessingCodesIsRationedEvenOverFreshConnections) {
    // Each call connects anew from the same address and counts the wrong codes it may try. After
    // that even the name of a real room is refused.
    const auto guesses = [&] {
        RawPeer guesser(server.Service(), Role::Player, "203.0.113.7");
        int count = 0;
        while (count < 100 && guesser.Ask(request::JoinRoom{"", "0000"}) == Error::RoomNotFound) ++count;
        EXPECT_EQ(guesser.Ask(request::JoinRoom{"", "den"}), Error::TooManyFailedJoins);
        return count;
    };
    // One connection gets 10 wrong codes and the address 30 in all, so the fourth connection gets
    // none. A braced list evaluates its calls from left to right.
    EXPECT_EQ((std::vector{guesses(), guesses(), guesses(), guesses()}), (std::vector{10, 10, 10, 0}));
    server.Advance(kFailedJoinInterval);
    // One interval gives back one guess.
    EXPECT_EQ(guesses(), 1);

    RawPeer honest(server.Service(), Role::Player, "203.0.113.8");
    EXPECT_EQ(honest.Ask(request::JoinRoom{"", "den"}), Error::None);
}

TEST(RoomLimit, AnAddressKeepsFewRoomsThatItDoesNotPlayInUntilTheyExpire) {
    Millis now{};
    RoomService service({.clock = [&] { return now; }, .maxRooms = 3, .maxIdleRoomsPerOrigin = 1});
    RawPeer host(service, Role::Player, "203.0.113.7");
    RawPeer guest(service, Role::Player, "203.0.113.8");
    const auto create = [&](const std::string& name) {
        return host.Ask(request::CreateRoom{.name = name, .options = {.emptyRoomTtlMs = 1000}});
    };
    EXPECT_EQ(create("played"), Error::None);
    EXPECT_EQ(guest.Ask(request::JoinRoom{"", "played"}), Error::None);
    host.Ask(request::Leave{});
    // One room of three exists, but its creator's address no longer plays in it, so it fills that
    // address's allowance of one idle room.
    EXPECT_EQ(create("second"), Error::ServerFull) << "another address's play does not count as ours";

    guest.Ask(request::Leave{});
    now += 1000ms;
    service.Tick();
    EXPECT_EQ(service.RoomCount(), 0u);
    EXPECT_EQ(create("second"), Error::None);

    // Without an origin the idle limit does not apply: "a" and "b" both stand empty. With "second"
    // they make three, the total allowed.
    RawPeer local(service);
    for (const std::string name : {"a", "b"}) {
        EXPECT_EQ(local.Ask(request::CreateRoom{.name = name, .options = {.emptyRoomTtlMs = 1000}}),
                  Error::None);
        local.Ask(request::Leave{});
    }
    EXPECT_EQ(local.Ask(request::CreateRoom{}), Error::ServerFull)
        << "this machine is bound by the total alone";
}

}  // namespace
}  // namespace rooms::test
