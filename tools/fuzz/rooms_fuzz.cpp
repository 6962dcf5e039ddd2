// Fuzzes the message decoder, the room logic and the client's handling of a lying server.
// The input is a script of steps: peers connect, send raw or well-formed requests, drop, and time passes.
#include <cstdlib>

#include <fuzzer/FuzzedDataProvider.h>

#include "rooms/client/client.h"
#include "rooms/protocol/codec.h"
#include "rooms/service/room_service.h"

namespace rooms {
namespace {

// Aborts in every build, unlike `assert`, and the fuzzer reports the abort as a crash.
#define REQUIRE(condition) ((condition) ? void() : std::abort())

// Checks whatever the service says, and remembers the secrets that no fuzzer would guess.
struct Guest final : Outlet {
    // Empty while the guest is not connected. It is filled only when `Connect` returns, so a
    // message sent from inside that call fails the check in `Send`.
    std::optional<PeerId> id;
    // Outlives leaving and closing, so that later steps can try its name and token again.
    notice::Joined seat;
    bool isSeated = false;

    void Send(std::string_view message) override {
        REQUIRE(id);
        std::optional<Notice> notice = DecodeNotice(message);
        // Encoding has to be exact: a notice that is decoded and written again must give the same
        // bytes.
        REQUIRE(notice && Encode(*notice) == message);
        if (auto* joined = std::get_if<notice::Joined>(&*notice)) {
            REQUIRE(!isSeated && joined->players.size() <= joined->options.maxPlayers);
            // The master must be one of the listed players and must be present, so an empty list
            // fails as well.
            REQUIRE(std::ranges::any_of(joined->players, [&](const PlayerInfo& player) {
                return player.actor == joined->master && !player.isInactive;
            }));
            // Moving the contents out leaves the variant holding `Joined`, so the two checks below
            // still work.
            seat = std::move(*joined);
            isSeated = true;
        }
        if (std::holds_alternative<notice::Left>(*notice)) isSeated = false;
        if (std::holds_alternative<notice::Event>(*notice)) REQUIRE(isSeated);
    }

    void Close() override {
        id.reset();
        isSeated = false;
    }
};

// Plays six guests against one service whose clock and random numbers it owns, so the same input
// gives the same run.
class Script {
public:
    explicit Script(FuzzedDataProvider& input) : input_(input) {}

    void Run() {
        while (input_.remaining_bytes() > 0) Step(AnyGuest());
        // With everyone gone and the longest allowed time passed, a single tick must leave no peer
        // and no room behind, whatever options the requests asked for.
        for (Guest& guest : guests_) Drop(guest);
        now_ += Millis(kMaxTtlMs);
        service_.Tick();
        REQUIRE(service_.PeerCount() == 0 && service_.RoomCount() == 0);
    }

private:
    // Gives 0 to `limit - 1`, so `limit` must be at least 1. Once the input has run out it gives
    // 0.
    int Below(int limit) { return input_.ConsumeIntegralInRange(0, limit - 1); }
    Guest& AnyGuest() { return guests_[Below(std::ssize(guests_))]; }
    // NOLINTNEXTLINE(modernize-return-braced-init-list): braces would make a list of two characters.
    std::string AnyRoom() { return std::string(Below(3), 'r'); }

    void Step(Guest& guest) {
        if (!guest.id) Connect(guest);
        // The id is tested again because the service may have closed the guest while it was
        // connecting.
        const auto send = [&](std::string_view bytes) {
            if (guest.id) service_.Receive(*guest.id, bytes);
        };
        switch (Below(8)) {
            case 0: return Drop(guest);
            // Up to 25.5 seconds pass, against room and seat times of 0, 5 or 10 seconds, so a
            // step can stop short of a deadline or jump past it.
            case 1: now_ += Millis(Below(256) * 100); return service_.Tick();
            case 2:
            case 3:
            // The extra byte lets a request go just over the size limit.
            case 4: return send(input_.ConsumeRandomLengthString(kMaxRequestBytes + 1));
            default: return send(Encode(LikelyRequest(guest)));
        }
    }

    void Connect(Guest& guest) {
        guest.id = service_.Connect(guest, Below(2) ? "origin" : "");
        // Of eight kinds, 0 to 4 greet as a player, 5 and 6 as chat, and 7 sends no greeting, so
        // its requests arrive from a peer that has not introduced itself.
        if (const int kind = Below(8); kind < 7) {
            service_.Receive(*guest.id,
                             Encode(request::Hello{kProtocolVersion, kind < 5 ? Role::Player : Role::Chat}));
        }
    }

    void Drop(Guest& guest) {
        // The id has to be used before `Close` clears it. A guest that is already gone is skipped,
        // which lets `Run` drop them all.
        if (guest.id) service_.Disconnect(*guest.id);
        guest.Close();
    }

    RoomOptions AnyOptions() {
        // At most four seats are asked for while there are six guests, so rooms can fill up.
        return {.maxPlayers = static_cast<std::uint8_t>(Below(5)),
                .playerTtlMs = Below(3) * 5000,
                .emptyRoomTtlMs = Below(3) * 5000,
                .cleanUpOnLeave = Below(2) == 0};
    }

    // Gets the script into rooms and seats, where the raw requests have something to break.
    Request LikelyRequest(const Guest& guest) {
        // This may be another guest's seat, so rejoining, subscribing and setting player
        // properties are also tried with someone else's name, token or actor.
        const notice::Joined& seat = AnyGuest().seat;
        const int object = guest.seat.actor * kObjectIdsPerActor + Below(40);
        // Either empty or a multiple of 64 bytes, up to 4032.
        const std::string filler(Below(2) ? Below(64) * 64 : 0, 'x');
        switch (Below(12)) {
            case 0: return request::CreateRoom{"", AnyRoom(), AnyOptions()};
            case 1: return request::JoinRoom{"", AnyRoom()};
            case 2: return request::JoinRandomRoom{"", {}, AnyOptions()};
            case 3: return request::Rejoin{seat.name, seat.token};
            case 4: return request::Subscribe{seat.name, seat.token, Below(4), Below(4) - 1};
            case 5: return request::Leave{Below(2) == 0};
            case 6: return request::CreateObject{object, filler};
            case 7: return request::UpdateObject{object, filler};
            case 8: return request::SetRoomProperties{{{AnyRoom(), filler}}};
            case 9: return request::SetPlayerProperties{seat.actor, {{AnyRoom(), filler}}};
            case 10: return request::Publish{filler};
            default: return request::RaiseEvent{1, Receivers::All, {}, filler};
        }
    }

    FuzzedDataProvider& input_;
    Millis now_{};
    std::uint32_t random_ = 1;
    // Declared before the service and so destroyed after it: the service holds these guests as
    // outlets.
    Guest guests_[6];
    // The limits are small so that a short script can reach them. The first random number is (1 *
    // 1664525 + 1013904223) >> 16 = 15496.
    RoomService service_{{.clock = [this] { return now_; },
                          .random = [this] { return (random_ = random_ * 1664525 + 1013904223) >> 16; },
                          .maxRooms = 3,
                          .maxIdleRoomsPerOrigin = 1}};
};

// Delivers whatever the fuzzer says the server said.
class LyingServer final : public Transport {
public:
    struct Mouth final : Link {
        using Link::Deliver;
        void Send(std::string) override {}
        void Close() override {}
        void Cut(DisconnectCause cause) override { End(cause); }
    };

    // The link of the latest dial, shared with the client; null until the first one.
    std::shared_ptr<Mouth> mouth;
    Millis Now() const override { return {}; }

private:
    std::shared_ptr<Link> Dial(const std::string&) override {
        mouth = std::make_shared<Mouth>();
        // The greeting is already delivered when the client gets the link, so the lies that follow
        // can reach past the handshake.
        mouth->Deliver({Encode(notice::Welcome{})});
        return mouth;
    }
};

void LieToAClient(FuzzedDataProvider& input) {
    auto transport = std::make_unique<LyingServer>();
    // Taken before the move; it stays valid because the client owns the transport from then on.
    LyingServer& server = *transport;
    Client client(std::move(transport), "", "");
    while (input.remaining_bytes() > 0) {
        // One of these calls has to dial before `mouth` is used below.
        if (!client.ReconnectAndRejoin()) client.Connect();
        client.Service();
        client.JoinRoom("r");
        const int step = input.ConsumeIntegralInRange(0, 7);
        if (step == 0) client.LeaveRoom(input.ConsumeBool());
        // One step in eight offers a well-formed seat, which random bytes would hardly form; the
        // others deliver raw input.
        server.mouth->Deliver({step == 1
                                   ? Encode(notice::Joined{.actor = 2, .master = 1, .players = {{1}, {2}}})
                                   : input.ConsumeRandomLengthString()});
        // Lets the client take in what was just delivered, so that the check below sees its
        // effect.
        client.Service();
        REQUIRE(client.LocalPlayer().isLocal);
        client.CreateObject("", {});
    }
}

void CheckRoundTrip(std::string_view bytes) {
    if (const auto request = DecodeRequest(bytes)) {
        const std::string written = Encode(*request);
        // The input itself may be longer than what the encoder writes, so only the second encoding
        // is compared byte for byte. `value()` throws if the decoder refuses the encoder's own
        // output.
        REQUIRE(written.size() <= bytes.size() && Encode(DecodeRequest(written).value()) == written);
    }
}

}  // namespace
}  // namespace rooms

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    rooms::CheckRoundTrip({reinterpret_cast<const char*>(data), size});
    FuzzedDataProvider input(data, size);
    // The provider takes numbers from the end of the data and strings from the front. One value in
    // four goes to the client, the rest to the service.
    if (input.ConsumeIntegralInRange(0, 3) == 0) {
        rooms::LieToAClient(input);
    } else {
        rooms::Script(input).Run();
    }
    return 0;
}
