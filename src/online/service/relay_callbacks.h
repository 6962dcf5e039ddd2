#pragma once

// Adapters from the room client's callbacks to log lines and engine events. They listen to the client itself,
// so they hear of the tank game's rooms too. The handlers that override nothing are for a service with
// regions, accounts, friends and a browsable lobby; ours has none of these and never calls for them.

#include "engine/base/event.h"
#include "rooms/client/listener.h"

namespace pellamora {

class RelayConnectionCallbacks final : rooms::Listener {
public:
    RelayConnectionCallbacks();

    engine::Event<> OnConnectedToMasterEvent;
    engine::Event<> OnDisconnectedFromMasterEvent;

    void OnRegionListReceived();
    void OnCustomAuthenticationResponse();
    void OnCustomAuthenticationFailed();

private:
    void OnConnectionOpened() override;
    void OnReadyForRooms() override;
    void OnConnectionClosed(rooms::DisconnectCause) override;
};

class RelayLobbyCallbacks final : rooms::Listener {
public:
    RelayLobbyCallbacks();

    void OnJoinedLobby();
    void OnLeftLobby();
    void OnLobbyStatisticsUpdate();
    void OnRoomListUpdate();
};

class RelayMatchmakingCallbacks final : rooms::Listener {
public:
    RelayMatchmakingCallbacks();

    engine::Event<> OnCreatedRoomEvent;
    engine::Event<> OnCreateRoomFailedEvent;
    engine::Event<> OnJoinedRoomEvent;
    engine::Event<> OnJoinedRoomFailedEvent;
    engine::Event<> OnJoinedRadomRoomFailedEvent;
    engine::Event<> OnLeftRoomEvent;

    void OnFriendListUpdate();

private:
    void OnRoomCreated() override;
    void OnCreateFailed(rooms::Error) override;
    void OnRoomEntered() override;
    void OnMatchmakingFailed(rooms::Error) override;
    void OnJoinFailed(rooms::Error error) override;
    void OnRoomExited() override;
};

class RelayRoomCallbacks final : rooms::Listener {
public:
    RelayRoomCallbacks();

    static inline engine::Event<const rooms::Player&> OnPlayerLeftRoomEvent;
    static inline engine::Event<const rooms::Player&> OnPlayerLeftRoomNameEvent;
    static inline engine::Event<const rooms::Player&> OnPlayerEnteredRoomEvent;
    static inline engine::Event<const rooms::Player&> OnMasterClientSwitchedEvent;
    static inline engine::Event<const rooms::Player&, const rooms::Table&> OnPlayerPropsUpdateEvent;
    static inline engine::Event<const rooms::Table&> OnRoomPropsUpdateEvent;

private:
    void OnMasterChanged(const rooms::Player& master) override;
    void OnPlayerArrived(const rooms::Player& player) override;
    void OnPlayerDeparted(const rooms::Player& player) override;
    void OnPlayerPropertiesChanged(const rooms::Player& player, const rooms::Table& changes) override;
    void OnRoomPropertiesChanged(const rooms::Table& changes) override;
};

}  // namespace pellamora
