/*
 * Turns the messages of connected peers into actions on rooms and chats, and answers through their
 * outlets. Receive decodes a message; the first must be a greeting, and later ones go to the
 * Handle overload for their type. Every way into a room passes through Enter, which rations
 * failures, and each change of seats is followed by a Review of the directory. Peers live in one
 * map while rooms and chats hold pointers to them, so Forget detaches a peer before erasing it.
 * Tick has to be called regularly for deadlines and expiry.
 */
#include "rooms/service/room_service.h"

#include <algorithm>
#include <deque>
#include <random>
#include <unordered_map>
#include <utility>

#include "rooms/service/room_directory.h"

namespace rooms {
namespace {

// A household or a school shares one address.
constexpr int kFailedJoinBurstPerOrigin = 3 * kFailedJoinBurst;

// Holds for the requests that HostedRoom::Apply accepts, so that one template can handle them all.
template <class T>
concept InRoomRequest = requires(HostedRoom& room, T& request) { room.Apply(0, request); };

std::function<std::uint32_t()> SecureRandom() {
    // Shared because std::function needs a callable that can be copied, and a random_device cannot
    // be.
    return [device = std::make_shared<std::random_device>("/dev/urandom")] { return (*device)(); };
}

bool IsPlayerInRoom(const Peer& peer) {
    return peer.role == Role::Player && peer.room;
}

bool IsSubscribed(const Peer& peer) {
    return peer.role == Role::Chat && peer.room;
}

bool IsLong(std::string_view name) {
    return name.size() > kMaxNameBytes;
}

}  // namespace

class RoomService::Impl {
public:
    // `rooms` is declared before options_ and so is initialised first, which lets BoundsOf read
    // the options before they are moved away.
    explicit Impl(ServiceOptions options) : rooms(BoundsOf(options)), options_(std::move(options)) {
        if (!options_.random) options_.random = SecureRandom();
    }

    // Rooms and chats keep pointers to these elements. An unordered_map leaves its elements in
    // place when it grows, so they hold until the peer is erased.
    std::unordered_map<PeerId, Peer> peers;
    RoomDirectory rooms;

    PeerId Connect(Outlet& outlet, std::string origin) {
        const PeerId id = ++lastPeer_;
        peers.emplace(id, Peer{.outlet = &outlet, .id = id, .origin = std::move(origin)});
        // The same time is added for everyone, so the queue is in order of deadline and Tick need
        // only look at the front.
        greetingDeadlines_.emplace_back(Now() + kHandshakeTime, id);
        return id;
    }

    void Receive(Peer& peer, std::string_view message) {
        if (message.size() > kMaxRequestBytes) return Expel(peer, Error::TooLarge);
        // Paid for by size and before decoding, so that malformed messages cost something too.
        if (!peer.requests.Spend(RequestCost(message.size()), Now())) return Expel(peer, Error::TooFast);
        std::optional<Request> request = DecodeRequest(message);
        if (!request) return Expel(peer, Error::Malformed);
        if (!peer.role) return Greet(peer, *request);

        // The peer outlives this call, since no handler expels the one that sent the request.
        const Error error = std::visit([&](auto& chosen) { return Handle(peer, chosen); }, *request);
        // The index of the variant tells the client which kind of request was refused.
        if (error != Error::None)
            peer.Send(notice::Refused{static_cast<std::uint8_t>(request->index()), error});
    }

    // A dropped player counts as inactive, so its seat waits for a Rejoin if the room allows it
    // time. The peer must leave its room or chat before it is erased, or they would keep a
    // dangling pointer.
    void Forget(Peer& peer) {
        if (IsPlayerInRoom(peer)) LeaveRoom(peer, true);
        if (IsSubscribed(peer)) peer.room->chat.Unsubscribe(peer.actor);
        peers.erase(PeerId{peer.id});
    }

    void Tick() {
        const Millis now = Now();
        rooms.Expire(now);
        for (; !greetingDeadlines_.empty() && greetingDeadlines_.front().first <= now;
             greetingDeadlines_.pop_front()) {
            const auto late = peers.find(greetingDeadlines_.front().second);
            // The entry may be out of date: the peer may have gone or said hello in the meantime.
            // Ids are not reused, so it cannot hit a newer peer.
            if (late != peers.end() && !late->second.role) Expel(late->second, Error::HandshakeTooSlow);
        }
        if (now >= nextOriginSweep_) {
            // An allowance that is full again says no more than a missing one, so it can go.
            std::erase_if(failedJoinsByOrigin_, [&](const auto& entry) { return entry.second.IsFull(now); });
            nextOriginSweep_ = now + kFailedJoinInterval;
        }
    }

    void Stop() {
        // The rooms go first and without notices to their members. From here on the peers' room
        // pointers are dead, and only their outlets are used.
        rooms = RoomDirectory(BoundsOf(options_));
        for (const auto& [id, peer] : std::exchange(peers, {})) {
            peer.Send(notice::Goodbye{Error::ServerStopping});
            peer.outlet->Close();
        }
    }

private:
    static RoomBounds BoundsOf(const ServiceOptions& options) {
        return {.rooms = options.maxRooms, .idleRoomsPerOrigin = options.maxIdleRoomsPerOrigin};
    }

    Millis Now() const { return options_.clock(); }
    // Cut to 32 bits, so it wraps: 2147483648 ms, nearly 25 days, becomes -2147483648. Clients
    // have to compare timestamps by difference.
    int Timestamp() const { return static_cast<int>(static_cast<std::uint32_t>(Now().count())); }

    void Expel(Peer& peer, Error reason) {
        // Taken first because Forget destroys the peer, which the caller must not touch afterwards
        // either. Close comes last, as it promises that the outlet will not be used again.
        Outlet& outlet = *peer.outlet;
        Forget(peer);
        outlet.Send(Encode(notice::Goodbye{reason}));
        outlet.Close();
    }

    void Greet(Peer& peer, Request& request) {
        auto* hello = std::get_if<request::Hello>(&request);
        if (!hello) return Expel(peer, Error::WrongState);
        if (hello->protocol != kProtocolVersion) return Expel(peer, Error::UnsupportedProtocol);
        if (IsLong(hello->gameVersion) || IsLong(hello->chatName)) return Expel(peer, Error::TooLarge);
        // Setting the role is what marks the peer as greeted, so it happens only once every check
        // has passed.
        peer.role = hello->role;
        peer.gameVersion = std::move(hello->gameVersion);
        peer.chatName = std::move(hello->chatName);
        peer.Send(notice::Welcome{Timestamp()});
    }

    Error Handle(Peer&, request::Hello&) { return Error::WrongState; }

    Error Handle(Peer& peer, request::AskTime&) {
        peer.Send(notice::Time{Timestamp()});
        return Error::None;
    }

    Error Handle(Peer& peer, request::CreateRoom& request) {
        return Enter(peer, {request.nickname, request.name},
                     [&] { return Create(peer, request.nickname, request.name, request.options); });
    }

    Error Handle(Peer& peer, request::JoinRoom& request) {
        return Enter(peer, {request.nickname, request.name}, [&] {
            HostedRoom* room = rooms.Find(peer.gameVersion, request.name);
            const Error error = room ? room->Admission() : Error::RoomNotFound;
            return error == Error::None ? Admit(peer, *room, request.nickname) : error;
        });
    }

    Error Handle(Peer& peer, request::JoinRandomRoom& request) {
        return Enter(peer, {request.nickname}, [&] {
            if (HostedRoom* room = rooms.Match(peer.gameVersion, request.filter)) {
                return Admit(peer, *room, request.nickname);
            }
            // An empty name makes Create invent one.
            return request.orCreate ? Create(peer, request.nickname, {}, *request.orCreate) : Error::NoMatch;
        });
    }

    Error Handle(Peer& peer, request::Rejoin& request) {
        return Enter(peer, {request.name}, [&] {
            // The player can notice a dead connection before we do. It ends like any other drop.
            if (const auto [room, actor] = FindSeat(peer, request.name, request.token); actor != 0) {
                // The stale connection is another peer, since Enter turns away one that already
                // has a room. Expelling it makes the seat inactive, as any drop does.
                if (Peer* stale = room->Occupant(actor)) Expel(*stale, Error::SeatTakenOver);
            }
            // Looked up again because expelling the stale peer may have removed the seat, or even
            // the room, when no time to live is set.
            const auto [room, actor] = FindSeat(peer, request.name, request.token);
            if (actor == 0) return Error::SeatNotFound;
            room->Readmit(peer, actor);
            rooms.Review(*room, Now());
            return Error::None;
        });
    }

    Error Handle(Peer& peer, request::Leave& request) {
        if (!IsPlayerInRoom(peer)) return Error::WrongState;
        LeaveRoom(peer, request.becomeInactive);
        // The peer stays connected and may enter another room.
        peer.Send(notice::Left{});
        return Error::None;
    }

    template <InRoomRequest T>
    Error Handle(Peer& peer, T& request) {
        if (!IsPlayerInRoom(peer)) return Error::WrongState;
        const Error error = peer.room->Apply(peer.actor, request);
        // Of these requests only this one changes what the directory has indexed: whether the room
        // is open, and when seats expire. The room survives the review because the sender is still
        // active in it.
        if constexpr (std::is_same_v<T, request::ConfigureRoom>) rooms.Review(*peer.room, Now());
        return error;
    }

    Error Handle(Peer& peer, request::Subscribe& request) {
        if (peer.role != Role::Chat || peer.room) return Error::WrongState;
        if (IsLong(request.channel)) return Error::TooLarge;
        const auto [room, actor] = FindSeat(peer, request.channel, request.token);
        // The token must belong to a player who is in the room now; a kept seat is not enough.
        if (actor == 0 || !room->Occupant(actor)) return Error::SeatNotFound;
        room->chat.Subscribe(peer, *room, actor, request);
        return Error::None;
    }

    Error Handle(Peer& peer, request::Unsubscribe&) {
        // Without a subscription this does nothing, and it is not an error.
        if (IsSubscribed(peer)) peer.room->chat.Unsubscribe(peer.actor);
        return Error::None;
    }

    Error Handle(Peer& peer, request::Publish& request) {
        return IsSubscribed(peer) ? peer.room->chat.Publish(peer, std::move(request.text))
                                  : Error::WrongState;
    }

    Error Handle(Peer& peer, request::Whisper& request) {
        if (!IsSubscribed(peer)) return Error::WrongState;
        return IsLong(request.recipient) ? Error::TooLarge : peer.room->chat.Whisper(peer, request);
    }

    // Every way into a room. A failure tells something about a private code, so failures are rationed; a
    // name that is too long tells nothing, being turned away before anything is looked up.
    Error Enter(Peer& peer, std::initializer_list<std::string_view> names, const auto& attempt) {
        if (peer.role != Role::Player || peer.room) return Error::WrongState;
        const Millis now = Now();
        // Rooms and seats whose time is up go before the attempt, so that nobody joins one between
        // two ticks.
        rooms.Expire(now);

        Error error = Error::TooManyFailedJoins;
        if (std::ranges::any_of(names, IsLong)) {
            error = Error::TooLarge;
        } else if (MayTryToJoin(peer, now)) {
            error = attempt();
            // NoMatch is not counted, because it says nothing about any particular name.
            if (error != Error::None && error != Error::NoMatch) CountFailedJoin(peer, now);
        }
        if (error != Error::None) peer.Send(notice::JoinFailed{error});
        // The failure has already gone out as JoinFailed. Returning it as well would make Receive
        // send a Refused on top.
        return Error::None;
    }

    // Only asks whether both allowances, the peer's and its origin's, have room for one more
    // failure. Nothing is spent until an attempt has failed.
    bool MayTryToJoin(const Peer& peer, Millis now) const {
        const auto shared = failedJoinsByOrigin_.find(peer.origin);
        return peer.failedJoins.Covers(1, now) &&
               (shared == failedJoinsByOrigin_.end() || shared->second.Covers(1, now));
    }

    void CountFailedJoin(Peer& peer, Millis now) {
        peer.failedJoins.Spend(1, now);
        // Peers without an origin have only their own allowance, as they would otherwise all share
        // one.
        if (peer.origin.empty()) return;
        failedJoinsByOrigin_.try_emplace(peer.origin, kFailedJoinBurstPerOrigin, kFailedJoinInterval)
            .first->second.Spend(1, now);
    }

    Error Create(Peer& peer, const std::string& nickname, std::string name, RoomOptions& options) {
        if (const Error error = Normalise(options); error != Error::None) return error;
        if (name.empty()) name = NewRoomName();
        if (rooms.Find(peer.gameVersion, name)) return Error::RoomExists;
        HostedRoom* room = rooms.Create(peer.gameVersion, name, std::move(options), peer.origin);
        // ServerFull also covers an origin that has too many idle rooms.
        return room ? Admit(peer, *room, nickname) : Error::ServerFull;
    }

    Error Admit(Peer& peer, HostedRoom& room, const std::string& nickname) {
        SeatToken token;
        for (std::uint8_t& byte : token) byte = static_cast<std::uint8_t>(options_.random());
        room.Admit(peer, nickname, token);
        // Create has only stored the room. Without this review a new one would be neither matched
        // nor expired.
        rooms.Review(room, Now());
        return Error::None;
    }

    void LeaveRoom(Peer& peer, bool becomeInactive) {
        // Held separately because Release clears peer.room. The review may destroy the room, so
        // nothing may use it after that.
        HostedRoom& room = *peer.room;
        room.Release(peer, becomeInactive, Now());
        rooms.Review(room, Now());
    }

    // The actor is 0 for a missing room as for a wrong token, so a guess learns nothing.
    std::pair<HostedRoom*, int> FindSeat(const Peer& peer, const std::string& name,
                                         const SeatToken& token) const {
        HostedRoom* room = rooms.Find(peer.gameVersion, name);
        return {room, room ? room->ActorWith(token) : 0};
    }

    std::string NewRoomName() const {
        std::string name(16, ' ');
        // Each draw picks a letter by its remainder: 27 gives 1 and so 'b'.
        for (char& letter : name) letter = static_cast<char>('a' + options_.random() % 26);
        return name;
    }

    ServiceOptions options_;
    PeerId lastPeer_ = 0;
    std::deque<std::pair<Millis, PeerId>> greetingDeadlines_;
    std::unordered_map<std::string, Allowance> failedJoinsByOrigin_;
    Millis nextOriginSweep_ = Millis::min();
};

RoomService::RoomService(ServiceOptions options) : impl_(std::make_unique<Impl>(std::move(options))) {}

RoomService::~RoomService() = default;

PeerId RoomService::Connect(Outlet& outlet, std::string origin) {
    return impl_->Connect(outlet, std::move(origin));
}

void RoomService::Receive(PeerId peer, std::string_view message) {
    // An unknown id is ignored, so messages still on their way from an expelled peer do no harm.
    if (const auto found = impl_->peers.find(peer); found != impl_->peers.end()) {
        impl_->Receive(found->second, message);
    }
}

void RoomService::Disconnect(PeerId peer) {
    // Does nothing for a peer that was already expelled, so the connection may report its end in
    // either case.
    if (const auto found = impl_->peers.find(peer); found != impl_->peers.end()) impl_->Forget(found->second);
}

void RoomService::Tick() {
    impl_->Tick();
}

void RoomService::Stop() {
    impl_->Stop();
}

std::size_t RoomService::PeerCount() const {
    return impl_->peers.size();
}

std::size_t RoomService::RoomCount() const {
    return impl_->rooms.Size();
}

}  // namespace rooms
