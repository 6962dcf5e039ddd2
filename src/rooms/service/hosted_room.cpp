/*
 * Runs one room: it seats players, keeps the state that a late joiner needs and applies the
 * members' requests. A player enters through Admit or Readmit, which both end in Occupy, and goes
 * through Release, which keeps or removes the seat and picks the next master. Apply checks a
 * request before it changes or sends anything. While any seat is occupied, master_ names an
 * occupied one; otherwise it is 0. Time reaches the room only as an argument, so the caller has to
 * ask for expiry.
 */
#include "rooms/service/hosted_room.h"

#include <algorithm>
#include <utility>

namespace rooms {
namespace {

// A newcomer is sent them all at once, which must not overflow its queue.
constexpr std::size_t kMaxObjects = 128;

bool IsTtl(int milliseconds) {
    return milliseconds >= 0 && milliseconds <= kMaxTtlMs;
}

// The id itself carries the owner, by integer division. If each actor had 1000 ids, 2005 would
// belong to actor 2.
int OwnerOf(int objectId) {
    return objectId / kObjectIdsPerActor;
}

// Takes the same time wherever the two differ.
bool SameToken(const SeatToken& a, const SeatToken& b) {
    // Volatile keeps the compiler from turning the loop into one that stops at the first
    // difference.
    volatile std::uint8_t difference = 0;
    for (std::size_t i = 0; i < a.size(); ++i) difference = difference | (a[i] ^ b[i]);
    return difference == 0;
}

Error MergeWithin(Table& properties, const Table& changes, std::size_t maxBytes) {
    // The merge is tried on a copy, so a result that is too large leaves the original as it was.
    Table merged = properties;
    Merge(merged, changes);
    if (EncodedSize(merged) > maxBytes) return Error::TooLarge;
    properties = std::move(merged);
    return Error::None;
}

bool Receives(int actor, const request::RaiseEvent& event, int sender, int master) {
    switch (event.receivers) {
        case Receivers::Others: return actor != sender;
        case Receivers::All: return true;
        case Receivers::Master: return actor == master;
        case Receivers::Listed: return std::ranges::find(event.actors, actor) != event.actors.end();
    }
    return false;
}

}  // namespace

// A maxPlayers of 0 asks for the highest number allowed. The options may be partly rewritten when
// the property check fails, so they are of use only after Error::None.
Error Normalise(RoomOptions& options) {
    if (options.maxPlayers > kMaxPlayers || !IsTtl(options.playerTtlMs) || !IsTtl(options.emptyRoomTtlMs)) {
        return Error::InvalidArgument;
    }
    const auto isLong = [](const std::string& key) { return key.size() > kMaxNameBytes; };
    if (options.listedKeys.size() > kMaxListedKeys || std::ranges::any_of(options.listedKeys, isLong)) {
        return Error::TooLarge;
    }
    if (options.maxPlayers == 0) options.maxPlayers = kMaxPlayers;
    // Merging the given properties into an empty table puts them under the same rules and the same
    // size limit as later changes.
    const Table given = std::exchange(options.properties, {});
    return MergeWithin(options.properties, given, kMaxRoomPropertyBytes);
}

HostedRoom::HostedRoom(std::uint64_t roomSerial, std::string version, std::string roomName,
                       RoomOptions options, std::string creatorOrigin)
    : serial(roomSerial),
      gameVersion(std::move(version)),
      name(std::move(roomName)),
      origin(std::move(creatorOrigin)),
      options_(std::move(options)) {}

// Inactive seats count as taken, since their players may come back. Actor numbers are not reused,
// so a room that has given out the last one stays full even with seats free.
Error HostedRoom::Admission() const {
    if (!options_.isOpen) return Error::RoomClosed;
    if (seats_.size() >= options_.maxPlayers || lastActor_ == kLastActor) return Error::RoomFull;
    return Error::None;
}

bool HostedRoom::IsListed() const {
    return options_.isVisible && !emptySince_ && Admission() == Error::None;
}

// A maxPlayers of 0 in the filter fits any room. A wanted property has to be equal and its key
// listed: a room with mode 2 that does not list "mode" does not match a filter for mode 2.
bool HostedRoom::Matches(const RoomFilter& filter) const {
    if (filter.maxPlayers != 0 && filter.maxPlayers != options_.maxPlayers) return false;
    return std::ranges::all_of(filter.properties, [&](const auto& wanted) {
        const auto held = options_.properties.find(wanted.first);
        return held != options_.properties.end() && held->second == wanted.second &&
               std::ranges::count(options_.listedKeys, wanted.first) > 0;
    });
}

int HostedRoom::ActorWith(const SeatToken& token) const {
    const auto seat = std::ranges::find_if(seats_, [&](const Seat& s) { return SameToken(s.token, token); });
    return seat == seats_.end() ? 0 : seat->player.actor;
}

// Null stands both for an actor without a seat and for a seat whose player is away.
Peer* HostedRoom::Occupant(int actor) const {
    const auto seat = std::ranges::find_if(seats_, [&](const Seat& s) { return s.player.actor == actor; });
    return seat == seats_.end() ? nullptr : seat->peer;
}

bool HostedRoom::IsPlayedFrom(const std::string& address) const {
    return std::ranges::any_of(seats_, [&](const Seat& s) { return s.peer && s.peer->origin == address; });
}

// Numbers rise from 1 and seats are appended, which keeps seats_ in ascending order. The first
// player to be admitted is the one told that it created the room.
void HostedRoom::Admit(Peer& peer, std::string nickname, const SeatToken& token) {
    seats_.push_back({.player = {.actor = ++lastActor_, .nickname = std::move(nickname)}, .token = token});
    Occupy(seats_.back(), peer, lastActor_ == 1);
}

// The actor must have a seat, for the result of FindSeat is used unchecked. The seat keeps its
// number, token and properties.
void HostedRoom::Readmit(Peer& peer, int actor) {
    Occupy(*FindSeat(actor), peer, false);
}

void HostedRoom::Occupy(Seat& seat, Peer& peer, bool created) {
    seat.peer = &peer;
    seat.outlet = peer.outlet;
    seat.player.isInactive = false;
    peer.room = this;
    peer.actor = seat.player.actor;
    emptySince_.reset();
    // No master means that nobody was active, so whoever comes in first takes over, whether new or
    // returning.
    if (master_ == 0) master_ = peer.actor;

    notice::Joined joined{name, created, peer.actor, master_, seat.token, options_, scene_};
    for (const Seat& each : seats_) joined.players.push_back(each.player);
    peer.Send(std::move(joined));
    // These follow Joined, so the newcomer knows the room before its objects arrive. For each
    // object the creation comes first, then the latest state if there has been an update.
    for (const Object& object : objects_) {
        peer.outlet->Send(object.created);
        if (!object.updated.empty()) peer.outlet->Send(object.updated);
    }
    Broadcast(notice::PlayerEntered{seat.player}, peer.actor);
}

// The seat is vacated before an heir is sought, so the leaver cannot inherit. The heir is the
// occupied seat with the lowest number: if master 1 leaves while 2 is inactive and 3 is active, 3
// becomes master.
void HostedRoom::Release(Peer& peer, bool becomeInactive, Millis now) {
    const int actor = peer.actor;
    Seat& seat = *FindSeat(actor);
    peer.room = nullptr;
    seat.peer = nullptr;
    seat.player.isInactive = true;
    seat.inactiveSince = now;
    // The chat listener that showed this seat's token goes along with the player, even when the
    // seat is kept.
    chat.Unsubscribe(actor);

    const auto heir = std::ranges::find_if(seats_, [](const Seat& s) { return s.peer != nullptr; });
    if (heir == seats_.end()) emptySince_ = now;
    if (master_ == actor) master_ = heir == seats_.end() ? 0 : heir->player.actor;

    // A seat is kept only if the player asks for it and the room allows it time. Both branches
    // announce the master chosen above.
    if (becomeInactive && options_.playerTtlMs > 0) {
        Broadcast(notice::PlayerLeft{actor, true, master_});
    } else {
        RemoveSeat(actor);
    }
}

void HostedRoom::RemoveSeat(int actor) {
    std::erase_if(seats_, [&](const Seat& seat) { return seat.player.actor == actor; });
    // Clients hear that the player left before they hear that its objects are gone. The objects
    // are announced while still stored, and erased afterwards in one go.
    Broadcast(notice::PlayerLeft{actor, false, master_});
    if (!options_.cleanUpOnLeave) return;
    for (const Object& object : objects_) {
        if (OwnerOf(object.id) == actor) Broadcast(notice::ObjectDestroyed{object.id});
    }
    std::erase_if(objects_, [&](const Object& object) { return OwnerOf(object.id) == actor; });
}

void HostedRoom::ExpireSeats(Millis now) {
    // The numbers are collected first because RemoveSeat erases from seats_, which would
    // invalidate the loop over it.
    std::vector<int> expired;
    for (const Seat& seat : seats_) {
        if (!seat.peer && now >= seat.inactiveSince + Millis(options_.playerTtlMs)) {
            expired.push_back(seat.player.actor);
        }
    }
    for (const int actor : expired) RemoveSeat(actor);
}

// Empty means that nobody is active. Kept seats do not prolong the room: with an emptyRoomTtlMs of
// 0 it has expired as soon as the last active player is gone.
bool HostedRoom::HasExpired(Millis now) const {
    return emptySince_ && now >= *emptySince_ + Millis(options_.emptyRoomTtlMs);
}

// The earliest of the room's own end and that of each inactive seat. Empty since 1000 with 30000
// for the room and 10000 for a seat inactive since then, the answer is 11000. There is none while
// every seat is occupied.
std::optional<Millis> HostedRoom::NextExpiry() const {
    Millis next = emptySince_ ? *emptySince_ + Millis(options_.emptyRoomTtlMs) : Millis::max();
    for (const Seat& seat : seats_) {
        if (!seat.peer) next = std::min(next, seat.inactiveSince + Millis(options_.playerTtlMs));
    }
    return next == Millis::max() ? std::nullopt : std::optional(next);
}

Error HostedRoom::Apply(int actor, request::RaiseEvent& request) {
    if (request.code >= kFirstReservedEventCode) return Error::InvalidArgument;
    const auto receives = [&](const Seat& seat) {
        return seat.peer && Receives(seat.player.actor, request, actor, master_);
    };
    // Tells the receivers whether every active player gets the event. With Receivers::Others it is
    // false, since the sender is active and left out.
    const bool toAll =
        std::ranges::all_of(seats_, [&](const Seat& seat) { return !seat.peer || receives(seat); });
    // Encoded once for all receivers. Only the content is moved out; the receivers and the list of
    // actors are still read in the loop below.
    const std::string bytes = Encode(notice::Event{request.code, actor, std::move(request.content), toAll});
    for (const Seat& seat : seats_) {
        if (receives(seat)) seat.outlet->Send(bytes);
    }
    return Error::None;
}

Error HostedRoom::Apply(int actor, request::SetRoomProperties& request) {
    if (actor != master_) return Error::NotMaster;
    const Error error = MergeWithin(options_.properties, request.changes, kMaxRoomPropertyBytes);
    // Only the changes are sent, not the merged table, and the master gets them as well.
    if (error == Error::None) Broadcast(notice::RoomProperties{std::move(request.changes)});
    return error;
}

Error HostedRoom::Apply(int actor, request::SetPlayerProperties& request) {
    // Players may change their own properties; only the master may change another's.
    if (request.actor != actor && actor != master_) return Error::NotMaster;
    Seat* seat = FindSeat(request.actor);
    if (!seat) return Error::PlayerNotFound;
    const Error error = MergeWithin(seat->player.properties, request.changes, kMaxPlayerPropertyBytes);
    if (error == Error::None) Broadcast(notice::PlayerProperties{request.actor, std::move(request.changes)});
    return error;
}

Error HostedRoom::Apply(int actor, request::SetNickname& request) {
    if (request.nickname.size() > kMaxNameBytes) return Error::TooLarge;
    // Copied here because the notice below takes the string itself.
    FindSeat(actor)->player.nickname = request.nickname;
    Broadcast(notice::Nickname{actor, std::move(request.nickname)});
    return Error::None;
}

// Open to every member: each client closes the room and ends the grace time as it starts the match.
Error HostedRoom::Apply(int, request::ConfigureRoom& request) {
    if (request.playerTtlMs && !IsTtl(*request.playerTtlMs)) return Error::InvalidArgument;
    // Fields that the request leaves out keep their value. The time to live is checked above,
    // before either is written.
    options_.isOpen = request.isOpen.value_or(options_.isOpen);
    options_.playerTtlMs = request.playerTtlMs.value_or(options_.playerTtlMs);
    Broadcast(notice::RoomConfigured{options_.isOpen, options_.playerTtlMs});
    return Error::None;
}

Error HostedRoom::Apply(int actor, request::HandOverMaster& request) {
    // A player may take over by naming itself once the master's own properties say that it has
    // paused. The sender is active, so there is a master and its seat is found.
    const bool relieves = request.actor == actor && SaysPaused(FindSeat(master_)->player.properties);
    if (actor != master_ && !relieves) return Error::NotMaster;
    if (!Occupant(request.actor)) return Error::PlayerNotFound;
    // Handing over to the present master succeeds without a notice.
    if (std::exchange(master_, request.actor) != request.actor) Broadcast(notice::MasterChanged{master_});
    return Error::None;
}

Error HostedRoom::Apply(int actor, request::LoadScene& request) {
    if (actor != master_) return Error::NotMaster;
    if (request.scene.size() > kMaxNameBytes) return Error::TooLarge;
    // Kept for the Joined notice of those who come later. The master is left out of the broadcast.
    scene_ = request.scene;
    Broadcast(notice::SceneChanged{scene_}, actor);
    return Error::None;
}

Error HostedRoom::Apply(int actor, request::CreateObject& request) {
    if (OwnerOf(request.id) != actor) return Error::NotOwner;
    if (FindOwnObject(actor, request.id)) return Error::InvalidArgument;
    const auto owned =
        std::ranges::count_if(objects_, [&](const Object& o) { return OwnerOf(o.id) == actor; });
    // Encoded before the limits are checked, because the size that counts is that of the stored
    // notice.
    std::string created =
        Encode(notice::ObjectCreated{request.id, std::move(request.templateName), std::move(request.data)});
    if (static_cast<std::size_t>(owned) >= kMaxObjectsPerPlayer || objects_.size() >= kMaxObjects ||
        created.size() > kMaxObjectBytes) {
        return Error::TooLarge;
    }
    // Sent before the string is moved into the store, where later joiners get the same bytes.
    Broadcast(created, actor);
    objects_.push_back({request.id, std::move(created)});
    return Error::None;
}

Error HostedRoom::Apply(int actor, request::UpdateObject& request) {
    Object* object = FindOwnObject(actor, request.id);
    if (!object) return Error::NotOwner;
    std::string updated = Encode(notice::ObjectUpdated{request.id, std::move(request.state)});
    if (updated.size() > kMaxObjectBytes) return Error::TooLarge;
    Broadcast(updated, actor);
    // Only the latest state is kept, so a late joiner gets one update however many there were.
    object->updated = std::move(updated);
    return Error::None;
}

Error HostedRoom::Apply(int actor, request::DestroyObject& request) {
    if (!FindOwnObject(actor, request.id)) return Error::NotOwner;
    std::erase_if(objects_, [&](const Object& object) { return object.id == request.id; });
    Broadcast(notice::ObjectDestroyed{request.id}, actor);
    return Error::None;
}

// The pointer leads into seats_ and holds only until a seat is added or removed.
HostedRoom::Seat* HostedRoom::FindSeat(int actor) {
    const auto seat = std::ranges::find_if(seats_, [&](const Seat& s) { return s.player.actor == actor; });
    return seat == seats_.end() ? nullptr : &*seat;
}

// Null for a missing object as well as for one that belongs to another actor.
HostedRoom::Object* HostedRoom::FindOwnObject(int actor, int id) {
    const auto object = std::ranges::find(objects_, id, &Object::id);
    return object == objects_.end() || OwnerOf(id) != actor ? nullptr : &*object;
}

void HostedRoom::Broadcast(std::string_view bytes, int except) const {
    for (const Seat& seat : seats_) {
        // Actor numbers start at 1, so the default exception of 0 leaves nobody out. An inactive
        // seat still has its old outlet pointer, hence the test of the peer first.
        if (seat.peer && seat.player.actor != except) seat.outlet->Send(bytes);
    }
}

}  // namespace rooms
