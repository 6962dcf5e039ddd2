/*
 * Declares the room-client version of INetworkService, with the adapters it listens through and
 * the small handlers that pass their events on. Public methods send requests; private handlers
 * translate the answers, reducing a player to the number or nickname that listeners expect. Two
 * flags decide whether a join or a disconnect is reported as it came.
 */
#pragma once

#include "online/service/network_service.h"
#include "online/service/relay_callbacks.h"

namespace pellamora {

/// The network service over the app's room client, which holds all the state. Creating it connects nothing.
class RelayNetworkService final : public INetworkService, public engine::Tracked {
public:
    RelayNetworkService();

    // Each adapter is named like its type, so the type needs its namespace in front.
    pellamora::RelayConnectionCallbacks RelayConnectionCallbacks;
    pellamora::RelayLobbyCallbacks RelayLobbyCallbacks;
    pellamora::RelayMatchmakingCallbacks RelayMatchmakingCallbacks;
    // Its events are static, unlike those of the connection and matchmaking adapters.
    pellamora::RelayRoomCallbacks RelayRoomCallbacks;

    bool IsConnected() const override;
    bool IsJoinedToRoom() const override;
    std::string PlayerName() const override;
    void Connect() override;
    void JoinRandomRoom() override;
    void CreateCustomRoom() override;
    void JoinCustomRoom() override;
    void LeaveRoom(bool becomeInactive) override;
    void SetPlayerName(const std::string& playerName) override;
    void SetPlayerColor(const std::string& playerColor) override;
    void StartNetworkMessages() override;
    void StopNetworkMessages() override;
    void SetCustomRoomProps(const rooms::Table& properties) override;
    std::optional<RoomData> GetActiveRoomData() const override;

private:
    void OnConnectedToMaster();
    void OnDisconnectedFromMaster();
    void OnJoinedRoomFailed();
    // A failed search and a failed join by name end alike: the pending flag is cleared and
    // OnJoinRoomFail is raised.
    void OnJoinedRadomRoomFailed() { OnJoinedRoomFailed(); }
    // Does not touch isJoining_, because CreateCustomRoom never sets it.
    void OnCreateRoomFailed() { OnJoinRoomFail.Raise(); }
    void OnJoinedRoom();
    void OnLeftRoom() { OnPlayerLeft.Raise(); }
    void OnPlayerLeftRoom(const rooms::Player& player) { OnOtherPlayerLeft.Raise(player.actorNumber); }
    void OnPlayerLeftRoomName(const rooms::Player& player) { OnOtherPlayerLeftName.Raise(player.nickname); }
    void OnPlayerEnteredRoom(const rooms::Player& player) { OnOtherPlayerEntered.Raise(player.nickname); }
    void OnMasterClientChanged(const rooms::Player& master) { OnMasterClientSwitched.Raise(master); }
    void OnPlayerPropsUpdate(const rooms::Player& player, const rooms::Table& changes) {
        OnPlayerPropsUpdated.Raise(player, changes);
    }
    void OnRoomPropsUpdate(const rooms::Table& changes) { OnRoomPropsUpdated.Raise(changes); }
    void Application_quitting() { isQuitting_ = true; }

    void AddDefaultRoopProps();

    /// The room being entered was asked for here, and is not one of the tank game's.
    bool isJoining_ = false;
    // Set once and never cleared; from then on OnDisconnected is not raised.
    bool isQuitting_ = false;
};

}  // namespace pellamora
