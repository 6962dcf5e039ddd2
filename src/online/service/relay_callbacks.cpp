/*
 * Turns callbacks of the shared room client into log lines and engine events that carry no
 * transport types beyond players and property tables. Four listeners split the work by connection,
 * lobby, matchmaking and room, and RelayNetworkService subscribes to most of their events. Data
 * flows one way, from client to listener to subscriber, and nothing here stores state or answers
 * the client.
 */
#include "online/service/relay_callbacks.h"

#include "core/locator.h"
#include "online/service/room_client.h"

namespace pellamora {

// Listening starts with construction, so RoomClient() must be available by then.
RelayConnectionCallbacks::RelayConnectionCallbacks() {
    ListenTo(RoomClient());
}

// An open connection is only logged. Subscribers wait for OnReadyForRooms, after which a room can
// be asked for.
void RelayConnectionCallbacks::OnConnectionOpened() {
    Log(LogFilter::Network, "Connected To Relay Network");
}

void RelayConnectionCallbacks::OnReadyForRooms() {
    Log(LogFilter::Network, "Connected To Master Server");
    OnConnectedToMasterEvent.Raise();
}

// The cause is dropped here, so subscribers learn that the connection closed but not why.
void RelayConnectionCallbacks::OnConnectionClosed(rooms::DisconnectCause) {
    Log(LogFilter::Network, "Disconnected");
    OnDisconnectedFromMasterEvent.Raise();
}

void RelayConnectionCallbacks::OnRegionListReceived() {
    Log(LogFilter::Network, "Region List Received");
}

void RelayConnectionCallbacks::OnCustomAuthenticationResponse() {
    Log(LogFilter::Network, "Custom Authentication Response");
}

void RelayConnectionCallbacks::OnCustomAuthenticationFailed() {
    Log(LogFilter::Network, "Custom Authentication Failed");
}

RelayLobbyCallbacks::RelayLobbyCallbacks() {
    ListenTo(RoomClient());
}

void RelayLobbyCallbacks::OnJoinedLobby() {
    Log(LogFilter::Network, "Relay Network - Player Joined Lobby");
}

void RelayLobbyCallbacks::OnLeftLobby() {
    Log(LogFilter::Network, "Relay Network - Player Left Lobby");
}

void RelayLobbyCallbacks::OnLobbyStatisticsUpdate() {
    Log(LogFilter::Network, "Relay Network - Lobby Statistics Updated");
}

void RelayLobbyCallbacks::OnRoomListUpdate() {
    Log(LogFilter::Network, "Relay Network - Room List Updated");
}

RelayMatchmakingCallbacks::RelayMatchmakingCallbacks() {
    ListenTo(RoomClient());
}

// RelayNetworkService does not subscribe to this event; it acts on OnJoinedRoomEvent.
void RelayMatchmakingCallbacks::OnRoomCreated() {
    Log(LogFilter::Network, "Relay Network - Created Room");
    OnCreatedRoomEvent.Raise();
}

void RelayMatchmakingCallbacks::OnCreateFailed(rooms::Error) {
    Log(LogFilter::Network, "Relay Network - Create Room Failed");
    OnCreateRoomFailedEvent.Raise();
}

void RelayMatchmakingCallbacks::OnFriendListUpdate() {
    Log(LogFilter::Network, "Relay Network - Friend List Update");
}

void RelayMatchmakingCallbacks::OnRoomEntered() {
    Log(LogFilter::Network, "Relay Network - Joined Room");
    OnJoinedRoomEvent.Raise();
}

// Kept apart from OnJoinFailed, though RelayNetworkService treats both events alike.
void RelayMatchmakingCallbacks::OnMatchmakingFailed(rooms::Error) {
    Log(LogFilter::Network, "Relay Network - Join Random Room Failed");
    OnJoinedRadomRoomFailedEvent.Raise();
}

// The error reaches only the log; the event carries no reason.
void RelayMatchmakingCallbacks::OnJoinFailed(rooms::Error error) {
    Log(LogFilter::Network, "Relay Network - Join Room Failed - {}", rooms::Describe(error));
    OnJoinedRoomFailedEvent.Raise();
}

void RelayMatchmakingCallbacks::OnRoomExited() {
    Log(LogFilter::Network, "Relay Network - Left Room");
    OnLeftRoomEvent.Raise();
}

// The events of this class are static, so a second instance would raise each of them twice for the
// same subscribers.
RelayRoomCallbacks::RelayRoomCallbacks() {
    ListenTo(RoomClient());
}

void RelayRoomCallbacks::OnMasterChanged(const rooms::Player& master) {
    Log(LogFilter::Network, "Relay Network - Master Client Switched");
    OnMasterClientSwitchedEvent.Raise(master);
}

void RelayRoomCallbacks::OnPlayerArrived(const rooms::Player& player) {
    Log(LogFilter::Network, "Relay Network - Player Entered Room");
    OnPlayerEnteredRoomEvent.Raise(player);
}

// One departure raises two events with the same player: subscribers to the first run before those
// to the second. RelayNetworkService relies on this to report the actor number before the
// nickname.
void RelayRoomCallbacks::OnPlayerDeparted(const rooms::Player& player) {
    Log(LogFilter::Network, "Relay Network - Player Left Room");
    OnPlayerLeftRoomEvent.Raise(player);
    OnPlayerLeftRoomNameEvent.Raise(player);
}

void RelayRoomCallbacks::OnPlayerPropertiesChanged(const rooms::Player& player, const rooms::Table& changes) {
    OnPlayerPropsUpdateEvent.Raise(player, changes);
}

void RelayRoomCallbacks::OnRoomPropertiesChanged(const rooms::Table& changes) {
    OnRoomPropsUpdateEvent.Raise(changes);
}

}  // namespace pellamora
