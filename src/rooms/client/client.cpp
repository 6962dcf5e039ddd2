/*
 * Takes a player from connecting through rooms and back, as one state machine around `state_`.
 * Requests to enter or leave move it to a waiting state, and the server's notice, or a failure,
 * moves it on. `Service` is the hub: it reports a pending closure or failed entry, then hands each
 * notice to `Dispatch`, which brings the client or the room up to date before the listeners are
 * told. A callback may leave, disconnect or start something new, so code that goes on after
 * `Notify` checks the state again. `seat_` outlives the connection for the sake of
 * `ReconnectAndRejoin`.
 */
#include "rooms/client/client.h"

#include <algorithm>
#include <utility>

#include "rooms/client/connection.h"
#include "rooms/protocol/text.h"

namespace rooms {
namespace {

constexpr Millis kRejoinPause{500};
// A backlog is worked off over several frames rather than in a long one.
constexpr int kMaxNoticesPerFrame = 256;

Player ToPlayer(PlayerInfo info) {
    return {info.actor, std::move(info.nickname), std::move(info.properties), info.isInactive};
}

// Only the players are moved out of `joined`; its name and options are copied, because `Handle`
// still reads the name for the seat.
Room ToRoom(notice::Joined& joined) {
    const RoomOptions& options = joined.options;
    Room room{joined.name,         options.maxPlayers,     options.isOpen, options.isVisible,
              options.playerTtlMs, options.emptyRoomTtlMs, joined.master,  options.properties};
    for (PlayerInfo& info : joined.players) room.players.push_back(ToPlayer(std::move(info)));
    return room;
}

}  // namespace

void Listener::ListenTo(Client& client) {
    if (listeningTo_ == &client) return;
    StopListening();
    listeningTo_ = &client;
    client.listeners_.push_back(this);
}

// The entry is nulled rather than erased, so the indexes in a running `Notify` stay valid.
// `Service` sweeps the nulls out later.
void Listener::StopListening() {
    if (Client* client = std::exchange(listeningTo_, nullptr)) {
        *std::ranges::find(client->listeners_, this) = nullptr;
    }
}

// A listener that registers during a callback hears from the next one on.
template <class... Parameters, class... Arguments>
void Client::Notify(void (Listener::*callback)(Parameters...), const Arguments&... arguments) {
    // NOLINTNEXTLINE(modernize-loop-convert): by index, since a callback may add listeners.
    for (std::size_t i = 0, count = listeners_.size(); i < count; ++i) {
        if (listeners_[i]) (listeners_[i]->*callback)(arguments...);
    }
}

Client::Client(std::unique_ptr<Transport> transport, std::string serverAddress, std::string version)
    : address(std::move(serverAddress)), gameVersion(std::move(version)), transport_(std::move(transport)) {
    local_.isLocal = true;
}

// A listener may outlive the client; clearing its pointer keeps `StopListening` from reaching for
// a dead one.
Client::~Client() {
    for (Listener* listener : listeners_) {
        if (listener) listener->listeningTo_ = nullptr;
    }
}

void Client::Service() {
    // A callback that calls `Service` gets nothing from it: a nested round would erase entries of
    // `listeners_` under the `Notify` that is running.
    if (std::exchange(isDispatching_, true)) return;
    std::erase(listeners_, nullptr);
    AnnounceClosure();
    // Emptied before the callback, which may try another entry that fails here too and is then
    // reported next frame.
    if (failedEntry_) FailEntry(*std::exchange(failedEntry_, std::nullopt));

    // A callback that disconnects ends the round, so that its closure is announced before anything newer.
    for (int i = 0; i < kMaxNoticesPerFrame && connection_ && !closure_ && !isQueuePaused_; ++i) {
        if (auto received = connection_->Receive()) {
            Dispatch(received->notice, received->at);
            continue;
        }
        // Asked only once `Receive` comes back empty, so what arrived before the end is dispatched
        // first. A paused queue does not get here, so a lost connection goes unreported until it
        // resumes.
        if (const auto cause = connection_->Ending()) {
            Close(*cause);
            AnnounceClosure();
        }
        break;
    }
    if (IsConnected() && clock_.TakeTurnToAsk(transport_->Now())) connection_->Send(request::AskTime{});
    if (connection_) connection_->Pump(keepAliveSeconds);
    isDispatching_ = false;
}

void Client::SetNetworkReachable(bool isReachable) {
    if (isReachable == transport_->IsReachable()) return;
    transport_->SetReachable(isReachable);
    // Once the network has changed, the next attempt need not wait out an earlier failure.
    rejoinHeldUntil_ = Millis::min();
}

bool Client::Connect() {
    if (state_ != ClientState::Disconnected) return false;
    // Overwrites an earlier `Rejoin`, which would make the welcome take the old seat again.
    entry_ = Entry::Join;
    Open();
    return true;
}

void Client::Disconnect() {
    if (connection_) Close(DisconnectCause::ByClient);
}

// From `Ready` the request goes over the open connection. From `Disconnected` only the greeting
// goes out, and `Handle` sends the rejoin once welcomed.
bool Client::ReconnectAndRejoin() {
    if (!seat_ || !transport_->IsReachable() || transport_->Now() < rejoinHeldUntil_) return false;
    if (state_ == ClientState::Ready) return Enter(Entry::Rejoin, request::Rejoin{seat_->room, seat_->token});
    if (state_ != ClientState::Disconnected) return false;
    entry_ = Entry::Rejoin;
    Open();
    return true;
}

bool Client::IsAwaitingServer() const {
    return connection_ && connection_->IsAwaitingAnswer() && !isQueuePaused_;
}

void Client::Open() {
    state_ = ClientState::Connecting;
    isQueuePaused_ = false;
    connection_ =
        std::make_unique<Connection>(*transport_, address, request::Hello{.gameVersion = gameVersion});
    connection_->Pump(keepAliveSeconds);
}

void Client::Close(DisconnectCause cause) {
    // A second closure may replace one not yet announced: `Disconnect` in a room, then `Connect`
    // and `Disconnect` again before the next `Service`. `room_` is null by then, so the flag is
    // carried over and `OnRoomExited` still comes, once.
    const bool wasInRoom = room_ || (closure_ && closure_->wasInRoom);
    // A rejoin that ends outside a room holds off the next one: failing at 12,000 ms, it bars
    // attempts until 12,500. A lost network sets no hold, since `IsReachable` already bars them.
    if (entry_ == Entry::Rejoin && !room_ && cause != DisconnectCause::NoNetwork) {
        rejoinHeldUntil_ = transport_->Now() + kRejoinPause;
    }
    closure_ = Closure{cause, wasInRoom};
    state_ = ClientState::Disconnected;
    failedEntry_.reset();
    connection_.reset();
    room_.reset();
}

void Client::AnnounceClosure() {
    if (!closure_) return;
    // Taken out first, so that a closure caused by these callbacks is kept for the next
    // announcement.
    const Closure closure = *std::exchange(closure_, std::nullopt);
    if (closure.wasInRoom) Notify(&Listener::OnRoomExited);
    Notify(&Listener::OnConnectionClosed, closure.cause);
}

bool Client::CreateRoom(const std::string& name, RoomOptions options) {
    return Enter(Entry::Create, request::CreateRoom{local_.nickname, name, std::move(options)});
}

bool Client::JoinRoom(const std::string& name) {
    return Enter(Entry::Join, request::JoinRoom{local_.nickname, name});
}

bool Client::JoinRandomRoom(RoomFilter filter, std::optional<RoomOptions> orCreate) {
    return Enter(Entry::Random,
                 request::JoinRandomRoom{local_.nickname, std::move(filter), std::move(orCreate)});
}

// The one way into a room, from `Ready` only. When `Send` refuses the request the answer is still
// true: the failure waits for the next `Service`, so callers hear of it through the same callbacks
// as a refusal by the server.
bool Client::Enter(Entry entry, const Request& request) {
    if (state_ != ClientState::Ready) return false;
    state_ = ClientState::Joining;
    entry_ = entry;
    if (connection_->Send(request)) {
        connection_->ExpectAnswer();
    } else {
        failedEntry_ = Error::InvalidArgument;
    }
    return true;
}

void Client::FailEntry(Error reason) {
    if (state_ != ClientState::Joining) return;
    // Set before the callbacks, so that they can start another entry at once.
    state_ = ClientState::Ready;
    connection_->GotAnswer();
    switch (entry_) {
        case Entry::Create: return Notify(&Listener::OnCreateFailed, reason);
        case Entry::Join: return Notify(&Listener::OnJoinFailed, reason);
        case Entry::Random: return Notify(&Listener::OnMatchmakingFailed, reason);
        case Entry::Rejoin:
            rejoinHeldUntil_ = transport_->Now() + kRejoinPause;
            // Any other reason leaves the seat for another try.
            if (reason == Error::SeatNotFound) seat_.reset();
            Notify(&Listener::OnJoinFailed, reason);
            // `Handle` skips this callback when it sends a rejoin on welcome, so it is made up for
            // here, unless `OnJoinFailed` has already led to something else.
            if (state_ == ClientState::Ready) Notify(&Listener::OnReadyForRooms);
    }
}

bool Client::LeaveRoom(bool becomeInactive) {
    // Sent while the state is still `InRoom`, as `SendInRoom` demands. From `Leaving` on, room
    // notices are dropped and room operations refused.
    if (!SendInRoom(request::Leave{becomeInactive})) return false;
    state_ = ClientState::Leaving;
    // Whatever was held back belongs to the room, and the answer must get through.
    isQueuePaused_ = false;
    connection_->ExpectAnswer();
    if (!becomeInactive) seat_.reset();
    return true;
}

const Player& Client::LocalPlayer() const {
    // The lookup finds us: `Handle` accepts no room without our entry, and `Apply` does not remove
    // the local player. The reference may point into the room, so do not keep it across frames.
    return InRoom() ? *room_->FindPlayer(seat_->actor) : local_;
}

void Client::SetNickname(std::string_view nickname) {
    nickname = ValidPrefix(nickname, kMaxNameBytes);
    if (local_.nickname == nickname) return;
    local_.nickname = nickname;
    if (SendInRoom(request::SetNickname{local_.nickname}))
        room_->FindPlayer(seat_->actor)->nickname = local_.nickname;
}

void Client::SetPlayerColor(const std::string& color) {
    // Stays on this device: nothing is sent, and `Handle` copies it into a room on joining.
    local_.PlayerColor = color;
    if (InRoom()) room_->FindPlayer(seat_->actor)->PlayerColor = color;
}

void Client::SetTagObject(int actor, std::any tag) {
    if (Player* player = InRoom() ? room_->FindPlayer(actor) : nullptr) player->tagObject = std::move(tag);
}

bool Client::RaiseEvent(std::uint8_t code, Value content, Receivers receivers) {
    return SendInRoom(request::RaiseEvent{code, receivers, {}, std::move(content)});
}

bool Client::RaiseEventFor(std::vector<int> actors, std::uint8_t code, Value content) {
    return SendInRoom(request::RaiseEvent{code, Receivers::Listed, std::move(actors), std::move(content)});
}

bool Client::SetRoomProperties(Table changes) {
    return SendInRoom(request::SetRoomProperties{std::move(changes)});
}

bool Client::SetPlayerProperties(int actor, Table changes) {
    return SendInRoom(request::SetPlayerProperties{actor, std::move(changes)});
}

bool Client::SetRoomOpen(bool isOpen) {
    if (!InRoom()) return false;
    return std::exchange(room_->isOpen, isOpen) == isOpen ||
           SendInRoom(request::ConfigureRoom{.isOpen = isOpen});
}

bool Client::SetPlayerTtl(int milliseconds) {
    if (!InRoom() || milliseconds < 0 || milliseconds > kMaxTtlMs) return false;
    return std::exchange(room_->playerTtlMs, milliseconds) == milliseconds ||
           SendInRoom(request::ConfigureRoom{.playerTtlMs = milliseconds});
}

bool Client::HandOverMaster(int actor) {
    return IsMasterClient() && SendInRoom(request::HandOverMaster{actor});
}

bool Client::ClaimMaster() {
    // The same request as in `HandOverMaster`, without the demand that we are master already.
    return SendInRoom(request::HandOverMaster{LocalActorNumber()});
}

bool Client::AnnounceScene(const std::string& scene) {
    return IsMasterClient() && SendInRoom(request::LoadScene{scene});
}

std::optional<NetworkObject> Client::CreateObject(const std::string& templateName, List data) {
    if (!InRoom()) return std::nullopt;
    // Numbers run from 1 to N - 1, with N for `kObjectIdsPerActor`, then start over: 0 gives 1, N
    // - 2 gives N - 1, and N - 1 gives 1. Staying below N lets `Apply` recover the actor as `id /
    // N`.
    seat_->lastObject = seat_->lastObject % (kObjectIdsPerActor - 1) + 1;
    NetworkObject object{seat_->actor * kObjectIdsPerActor + seat_->lastObject, seat_->actor, templateName,
                         std::move(data)};
    if (!SendInRoom(request::CreateObject{object.id, templateName, object.data})) return std::nullopt;
    return object;
}

bool Client::UpdateObject(int id, Value state) {
    return SendInRoom(request::UpdateObject{id, std::move(state)});
}

bool Client::DestroyObject(int id) {
    return SendInRoom(request::DestroyObject{id});
}

bool Client::SendInRoom(const Request& request) {
    return InRoom() && connection_->Send(request);
}

void Client::Dispatch(Notice& notice, Millis arrivedAt) {
    // A callback may leave or disconnect; what it was handed has to last until it returns.
    const std::shared_ptr<Room> room = InRoom() ? room_ : nullptr;
    // The branch is picked at compile time by the notice's type. Room notices go to their `Apply`
    // overload, and are dropped when we are not in a room. A type with neither branch nor overload
    // is ignored without a compile error.
    const auto dispatch = [&]<class T>(T& chosen) {
        if constexpr (std::is_same_v<T, notice::Welcome>) {
            Handle(chosen, arrivedAt);
        } else if constexpr (std::is_same_v<T, notice::Time>) {
            clock_.OnAnswer(chosen.timestamp, arrivedAt);
        } else if constexpr (std::is_same_v<T, notice::Goodbye> || std::is_same_v<T, notice::Refused>) {
            Notify(&Listener::OnRefused, chosen.reason);
        } else if constexpr (std::is_same_v<T, notice::Joined>) {
            Handle(chosen);
        } else if constexpr (std::is_same_v<T, notice::JoinFailed>) {
            FailEntry(chosen.reason);
        } else if constexpr (std::is_same_v<T, notice::Left>) {
            HandleLeft();
        } else if constexpr (requires { this->Apply(*room, chosen); }) {
            if (room) Apply(*room, chosen);
        }
    };
    std::visit(dispatch, notice);
}

void Client::Handle(notice::Welcome& welcome, Millis arrivedAt) {
    if (state_ != ClientState::Connecting) return;
    state_ = ClientState::Ready;
    // Has to precede `Enter`, whose new deadline it would otherwise wipe out.
    connection_->GotAnswer();
    clock_.Restart(welcome.timestamp, arrivedAt);
    // Sent before the callbacks, so that none can start another entry first. `seat_` is still set,
    // as nothing drops it while connecting.
    if (entry_ == Entry::Rejoin) Enter(Entry::Rejoin, request::Rejoin{seat_->room, seat_->token});
    Notify(&Listener::OnConnectionOpened);
    if (state_ == ClientState::Ready) Notify(&Listener::OnReadyForRooms);
}

void Client::Handle(notice::Joined& joined) {
    if (state_ != ClientState::Joining) return;
    const auto room = std::make_shared<Room>(ToRoom(joined));
    Player* self = room->FindPlayer(joined.actor);
    // Checked before the client changes, because later lookups rely on our own entry being in the
    // list.
    if (!self || joined.actor < 1 || joined.actor > kLastActor) return Close(DisconnectCause::ProtocolError);
    self->isLocal = true;
    self->PlayerColor = local_.PlayerColor;

    state_ = ClientState::InRoom;
    connection_->GotAnswer();
    // A rejoin carries the object counter on, so that new ids do not repeat recent ones: after 7
    // comes 8, not 1.
    seat_ = Seat{joined.name, joined.actor, joined.token, entry_ == Entry::Rejoin ? seat_->lastObject : 0};
    room_ = room;
    // The rejoin request has no nickname in it, so the server may list an older one. Ours wins and
    // is sent.
    if (std::exchange(self->nickname, local_.nickname) != local_.nickname) {
        SendInRoom(request::SetNickname{local_.nickname});
    }

    if (joined.created) Notify(&Listener::OnRoomCreated);
    if (InRoom()) Notify(&Listener::OnRoomEntered);
    if (InRoom()) Notify(&Listener::OnEvent, Event{kJoinEvent, joined.actor});
    if (InRoom() && !joined.scene.empty()) Notify(&Listener::OnSceneAnnounced, joined.scene);
}

void Client::HandleLeft() {
    if (state_ != ClientState::Leaving) return;
    state_ = ClientState::Ready;
    connection_->GotAnswer();
    // Kept until now, so that a connection lost while leaving still reports the exit from the
    // room.
    room_.reset();
    Notify(&Listener::OnRoomExited);
    if (state_ == ClientState::Ready) Notify(&Listener::OnReadyForRooms);
}

void Client::Apply(Room& room, notice::PlayerEntered& entered) {
    const int actor = entered.player.actor;
    // A player who was inactive keeps the old entry, and with it the tag set on this device.
    if (Player* returning = room.FindPlayer(actor)) {
        returning->isInactive = false;
    } else if (room.PlayerCount() < kMaxPlayers) {
        room.players.push_back(ToPlayer(std::move(entered.player)));
    } else {
        return Close(DisconnectCause::ProtocolError);
    }
    Notify(&Listener::OnPlayerArrived, *room.FindPlayer(actor));
    if (InRoom()) Notify(&Listener::OnEvent, Event{kJoinEvent, actor});
}

void Client::Apply(Room& room, notice::PlayerLeft& left) {
    Player* listed = room.FindPlayer(left.actor);
    // Our own exit is the business of `HandleLeft`.
    if (!listed || listed->isLocal) return;
    listed->isInactive = left.isInactive;
    // A copy, because the entry may be erased below and the listeners still need it.
    const Player player = *listed;
    if (!left.isInactive)
        std::erase_if(room.players, [&](const Player& p) { return p.actorNumber == left.actor; });

    // The successor is in place before `OnPlayerDeparted`, so listeners see the room with its new
    // master. If the master stays the same, nothing is reported for it.
    notice::MasterChanged succession{left.master};
    Apply(room, succession);
    if (InRoom()) Notify(&Listener::OnPlayerDeparted, player);
}

void Client::Apply(Room&, notice::Event& event) {
    Notify(&Listener::OnEvent, Event{event.code, event.sender, std::move(event.content), event.toAll});
}

void Client::Apply(Room& room, notice::RoomProperties& written) {
    Merge(room.properties, written.changes);
    Notify(&Listener::OnRoomPropertiesChanged, written.changes);
}

void Client::Apply(Room& room, notice::PlayerProperties& written) {
    Player* player = room.FindPlayer(written.actor);
    if (!player) return;
    Merge(player->properties, written.changes);
    Notify(&Listener::OnPlayerPropertiesChanged, *player, written.changes);
}

void Client::Apply(Room& room, notice::Nickname& renamed) {
    Player* player = room.FindPlayer(renamed.actor);
    if (!player) return;
    // The echo of our own change may be older than the name we have now: set "A", then "B", and
    // "A" arrives while "B" stands.
    if (!player->isLocal) player->nickname = renamed.nickname;
    Notify(&Listener::OnPlayerPropertiesChanged, *player, Table{{kNicknameKey, renamed.nickname}});
}

// Replaces what `SetRoomOpen` and `SetPlayerTtl` wrote ahead of the server. No callback tells of
// it.
void Client::Apply(Room& room, notice::RoomConfigured& configured) {
    room.isOpen = configured.isOpen;
    room.playerTtlMs = configured.playerTtlMs;
}

void Client::Apply(Room& room, notice::MasterChanged& changed) {
    const Player* master = room.FindPlayer(changed.master);
    // An actor who is not in the list leaves the master as it was.
    if (master && std::exchange(room.masterActor, changed.master) != changed.master) {
        Notify(&Listener::OnMasterChanged, *master);
    }
}

void Client::Apply(Room&, notice::SceneChanged& changed) {
    Notify(&Listener::OnSceneAnnounced, changed.scene);
}

void Client::Apply(Room&, notice::ObjectCreated& created) {
    Notify(&Listener::OnObjectCreated,
           NetworkObject{created.id, created.id / kObjectIdsPerActor, std::move(created.templateName),
                         std::move(created.data)});
}

void Client::Apply(Room&, notice::ObjectUpdated& updated) {
    Notify(&Listener::OnObjectUpdated, updated.id, updated.state);
}

void Client::Apply(Room&, notice::ObjectDestroyed& destroyed) {
    Notify(&Listener::OnObjectDestroyed, destroyed.id);
}

}  // namespace rooms
