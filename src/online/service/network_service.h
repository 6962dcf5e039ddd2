#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/base/event.h"
#include "rooms/client/room.h"

namespace pellamora {

/// A snapshot of the current room.
struct RoomData {
    bool InRoom = false;
    /// Inactive players count.
    int PlayerCount = 0;
    std::optional<std::string> MapName;
    /// The code of a private room.
    std::string RoomName;
    /// The room's own table, which goes on changing.
    std::shared_ptr<const rooms::Table> RoomProps;
};

/// The board game's gateway to the room service. It never retries: whoever listens decides.
class INetworkService {
public:
    /// The room property that names the board's scene.
    static constexpr const char* MAP_NAME_KEY = "mn";

    virtual ~INetworkService() = default;

    /// Ready for a room: after connecting, and again after leaving one.
    engine::Event<> OnConnected;
    /// Whatever the cause, a failed attempt included; never while the app quits.
    engine::Event<> OnDisconnected;
    engine::Event<> OnJoinRoomSuccess;
    /// Joining, matchmaking or creating.
    engine::Event<> OnJoinRoomFail;
    /// We have left our room.
    engine::Event<> OnPlayerLeft;
    /// With the actor number, then the nickname: when the player turns inactive, and when gone for good.
    engine::Event<int> OnOtherPlayerLeft;
    engine::Event<const std::string&> OnOtherPlayerLeftName;
    engine::Event<const std::string&> OnOtherPlayerEntered;
    engine::Event<const rooms::Player&> OnMasterClientSwitched;
    engine::Event<const rooms::Player&, const rooms::Table&> OnPlayerPropsUpdated;
    engine::Event<const rooms::Table&> OnRoomPropsUpdated;

    /// Connected, and not in the middle of joining or leaving.
    virtual bool IsConnected() const = 0;
    virtual bool IsJoinedToRoom() const = 0;
    virtual std::string PlayerName() const = 0;

    virtual void Connect() = 0;
    /// Finds a public room for the board and the player count of GameSettings, or opens one.
    virtual void JoinRandomRoom() = 0;
    /// Draws a code into GameSettings::CustomRoomName and creates a private room under it.
    virtual void CreateCustomRoom() = 0;
    virtual void JoinCustomRoom() = 0;
    virtual void LeaveRoom(bool becomeInactive) = 0;

    virtual void SetPlayerName(const std::string& playerName) = 0;
    /// Stays on this device.
    virtual void SetPlayerColor(const std::string& playerColor) = 0;

    /// Between Stop and Start, incoming messages wait.
    virtual void StartNetworkMessages() = 0;
    virtual void StopNetworkMessages() = 0;

    virtual void SetCustomRoomProps(const rooms::Table& properties) = 0;
    /// Empty outside a room.
    virtual std::optional<RoomData> GetActiveRoomData() const = 0;
};

}  // namespace pellamora
