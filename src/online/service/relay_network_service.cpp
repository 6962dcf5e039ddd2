/*
 * Carries the board game's room requests to the shared room client and reports the results through
 * the events of INetworkService. Requests go straight to RoomClient(), while answers come back
 * through the callback adapters subscribed to in the constructor. Between the two, isJoining_
 * remembers that a join was asked for here, so that OnJoinedRoom can turn down a room without a
 * board.
 */
#include "online/service/relay_network_service.h"

#include "core/locator.h"
#include "core/utility.h"
#include "engine/platform/platform.h"
#include "online/service/board_rooms.h"
#include "online/service/network_event.h"
#include "online/service/room_client.h"

namespace pellamora {
namespace {

constexpr const char* kGameVersion = "0.1";
constexpr float kBackgroundKeepAliveSeconds = 60'000;

}  // namespace

// The adapter members are constructed before this body runs, so their events exist and they
// already listen to the client.
RelayNetworkService::RelayNetworkService() {
    using Self = RelayNetworkService;
    RelayConnectionCallbacks.OnConnectedToMasterEvent.Subscribe(*this, &Self::OnConnectedToMaster);
    RelayConnectionCallbacks.OnDisconnectedFromMasterEvent.Subscribe(*this, &Self::OnDisconnectedFromMaster);

    RelayMatchmakingCallbacks.OnJoinedRoomFailedEvent.Subscribe(*this, &Self::OnJoinedRoomFailed);
    RelayMatchmakingCallbacks.OnJoinedRadomRoomFailedEvent.Subscribe(*this, &Self::OnJoinedRadomRoomFailed);
    RelayMatchmakingCallbacks.OnCreateRoomFailedEvent.Subscribe(*this, &Self::OnCreateRoomFailed);
    RelayMatchmakingCallbacks.OnJoinedRoomEvent.Subscribe(*this, &Self::OnJoinedRoom);
    RelayMatchmakingCallbacks.OnLeftRoomEvent.Subscribe(*this, &Self::OnLeftRoom);

    RelayRoomCallbacks.OnPlayerLeftRoomEvent.Subscribe(*this, &Self::OnPlayerLeftRoom);
    RelayRoomCallbacks.OnPlayerLeftRoomNameEvent.Subscribe(*this, &Self::OnPlayerLeftRoomName);
    RelayRoomCallbacks.OnPlayerEnteredRoomEvent.Subscribe(*this, &Self::OnPlayerEnteredRoom);
    RelayRoomCallbacks.OnMasterClientSwitchedEvent.Subscribe(*this, &Self::OnMasterClientChanged);
    RelayRoomCallbacks.OnPlayerPropsUpdateEvent.Subscribe(*this, &Self::OnPlayerPropsUpdate);
    RelayRoomCallbacks.OnRoomPropsUpdateEvent.Subscribe(*this, &Self::OnRoomPropsUpdate);

    // Needed so that the disconnect that comes with quitting stays silent.
    Platform().quitting.Subscribe(*this, &Self::Application_quitting);
}

bool RelayNetworkService::IsConnected() const {
    return RoomClient().IsConnectedAndReady();
}

bool RelayNetworkService::IsJoinedToRoom() const {
    return RoomClient().InRoom();
}

std::string RelayNetworkService::PlayerName() const {
    return RoomClient().LocalPlayer().nickname;
}

void RelayNetworkService::Connect() {
    RoomClient().gameVersion = kGameVersion;
    RoomClient().Connect();
}

void RelayNetworkService::JoinRandomRoom() {
    // The same options make the search filter and the room opened when nothing matches, so a
    // player with equal settings can find that room.
    const rooms::RoomOptions options =
        OptionsForBoard(Locator::GameSettings->MapToLoad, Locator::GameSettings->MaxPlayerCount);
    // With |= a refused second request cannot wipe out one still pending: true | false stays true.
    isJoining_ |= RoomClient().JoinRandomRoom(FilterFor(options), options);
}

// Leaves isJoining_ alone, so OnJoinedRoom skips the board check for a room created here. The room
// has 4 places whatever MaxPlayerCount says.
void RelayNetworkService::CreateCustomRoom() {
    rooms::RoomOptions options = OptionsForBoard(Locator::GameSettings->MapToLoad, 4);
    // Keeps the room out of matchmaking; other players enter by its code.
    options.isVisible = false;
    // Both times are in milliseconds: 30 seconds for an empty room, 20 for an inactive player.
    options.emptyRoomTtlMs = 30'000;
    options.playerTtlMs = 20'000;
    Log("roomOptions.MaxPlayers  {}", options.maxPlayers);
    // Stored before the request, since the same field supplies the name here and in
    // JoinCustomRoom.
    Locator::GameSettings->CustomRoomName = Utility::GetRandomString();
    RoomClient().CreateRoom(Locator::GameSettings->CustomRoomName, options);
}

void RelayNetworkService::JoinCustomRoom() {
    isJoining_ |= RoomClient().JoinRoom(Locator::GameSettings->CustomRoomName);
}

void RelayNetworkService::LeaveRoom(bool becomeInactive) {
    RoomClient().LeaveRoom(becomeInactive);
}

void RelayNetworkService::SetPlayerName(const std::string& playerName) {
    RoomClient().SetNickname(playerName);
}

void RelayNetworkService::SetPlayerColor(const std::string& playerColor) {
    RoomClient().SetPlayerColor(playerColor);
}

void RelayNetworkService::StartNetworkMessages() {
    RoomClient().ResumeQueue();
}

void RelayNetworkService::StopNetworkMessages() {
    RoomClient().PauseQueue();
}

void RelayNetworkService::SetCustomRoomProps(const rooms::Table& properties) {
    RoomClient().SetRoomProperties(properties);
}

std::optional<RoomData> RelayNetworkService::GetActiveRoomData() const {
    const auto room = RoomClient().CurrentRoom();
    if (!room) return std::nullopt;
    const auto* mapName = rooms::Find<std::string>(room->properties, MAP_NAME_KEY);
    // RoomProps shares ownership of the whole room while pointing at its table, so the pointer
    // stays valid after the room is left. The other fields are copies and do not change.
    return RoomData{.InRoom = RoomClient().InRoom(),
                    .PlayerCount = room->PlayerCount(),
                    .MapName = mapName ? std::optional(*mapName) : std::nullopt,
                    .RoomName = room->name,
                    .RoomProps = {room, &room->properties}};
}

void RelayNetworkService::OnConnectedToMaster() {
    RoomClient().keepAliveSeconds = kBackgroundKeepAliveSeconds;
    OnConnected.Raise();
}

// A join cut off by the disconnect must not mark the next room entered as asked for here, so the
// flag is cleared even while quitting.
void RelayNetworkService::OnDisconnectedFromMaster() {
    isJoining_ = false;
    if (!isQuitting_) OnDisconnected.Raise();
}

void RelayNetworkService::OnJoinedRoomFailed() {
    isJoining_ = false;
    OnJoinRoomFail.Raise();
}

void RelayNetworkService::OnJoinedRoom() {
    // Reads and clears the flag in one step. If a typed code leads to a room for which BoardOfRoom
    // finds no board, we leave for good and listeners hear OnJoinRoomFail, never
    // OnJoinRoomSuccess.
    if (std::exchange(isJoining_, false) && !BoardOfRoom(*RoomClient().CurrentRoom())) {
        LeaveRoom(false);
        return OnJoinedRoomFailed();
    }
    AddDefaultRoopProps();
    OnJoinRoomSuccess.Raise();
}

// Only the master writes the zero, so a player who enters later as an ordinary member does not
// wipe out a count already under way.
void RelayNetworkService::AddDefaultRoopProps() {
    if (RoomClient().IsMasterClient()) SetCustomRoomProps({{RoomProperties::PLAYER_LOAD_COUNT, 0}});
}

}  // namespace pellamora
