// The tank game's way into a room: quick match, private room by code, and the wait until it is full.
#pragma once

#include "engine/ui/text_field.h"
#include "rooms/client/listener.h"
#include "tankgame/objects.h"

namespace pellamora::Brastow {

// What marks a room as one of ours, and whether a room the service offers is one.
rooms::RoomOptions TankRoomOptions(int maxPlayers, bool isVisible);
bool IsTankRoom(const rooms::Room& room);

// The status lines of the waiting panel. `count` is the room's players, `size` the room's seats.
std::string WaitingText(int count, int size);
// For a hidden room. The form shown when somebody left differs by one blank.
std::string PrivateRoomText(const std::string& code, int count, int size, bool afterLeaving);

class JoinOrCreateRoom : public Component, rooms::Listener {
public:
    static inline Handle<JoinOrCreateRoom> Instance;
    // These outlive the home scene: the gameplay scene reads them.
    static inline int MaxPlayersPerRoom = 2;
    static inline bool isOnlineMultiplayer = false;
    // Team i of the game belongs to the player of actor number relayPlayerTag[i].
    static inline std::vector<int> relayPlayerTag;

    ObjectRef waitingStatusPanel, closeBtn, shareBtn, ShareTxt;
    Handle<Text> waitingStatusText;
    Handle<TextField> privateRoomId;

    // The mode panel's online button.
    void EnterOnline(int roomSize);
    void JoinPublicRoom();
    void CreatePrivateRoom();
    void JoinPrivateRoom();
    void OnShare();
    void OnLeaveRoom();
    void SetActiveGO();
    void ConnectingToRelayNetwork();
    static std::string CreateRandomString();

    // Every way out of online play. In a room, leaves it as an inactive player and disconnects.
    static void EndOnlinePlay();

private:
    void OnCreate() override;
    void OnUpdate() override;

    void OnReadyForRooms() override;
    void OnConnectionClosed(rooms::DisconnectCause cause) override;
    void OnMatchmakingFailed(rooms::Error) override;
    void OnJoinFailed(rooms::Error) override;
    void OnCreateFailed(rooms::Error) override;
    void OnRoomCreated() override;
    void OnRoomEntered() override;
    void OnPlayerArrived(const rooms::Player&) override;
    void OnPlayerDeparted(const rooms::Player&) override;

    void ShowWaiting(const std::string& text, bool closable);
    void ShowRoomStatus(bool afterLeaving);
    void RebuildPlayerTags(std::string_view when);
    void CreatePrivateRoomNamed();
    void BackToModes();

    bool isConnecting_ = false;
};

// Whether the device is online before the lobby connects.
class VerifyInternet : public Component {
public:
    static inline Handle<VerifyInternet> Instance;

    ObjectRef noInternetPopUp;
    ObjectRef joinOrCreateRoomPanel;

    void CheckInternet();
    static bool CheckConnection();
    void OnCrossBtnClick(GameObject* panel);

private:
    void OnCreate() override;
    Routine CheckRoutine();
};

}  // namespace pellamora::Brastow
