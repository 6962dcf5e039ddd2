/*
 * Takes a player from the online button to a full tank room. EnterOnline stores the room size and
 * starts the internet check, which connects to the room service and then opens the room panel.
 * From there the player joins a quick match, creates a private room or enters a code, and the
 * listener methods carry on from the service's answers. The static isOnlineMultiplayer tells most
 * of them whether the player still wants a room. Once the room is full, its master client loads
 * the gameplay scene for all.
 */
#include "tankgame/online/join_or_create_room.h"

#include <fmt/core.h>

#include "core/app_settings.h"
#include "device/device.h"
#include "engine/input/input.h"
#include "engine/platform/platform.h"
#include "engine/storage/preferences.h"
#include "online/service/multiplayer.h"
#include "tankgame/screens/game_selection.h"

namespace pellamora::Brastow {
namespace {

// Matchmaking compares this property, so a quick match meets only tank rooms.
constexpr const char* kTankRoomKey = "tank";
constexpr const char* kTankRoomValue = "Brastow";
// Two minutes, set only once the room is full and the match is about to start.
constexpr int kFullRoomPlayerTtlMs = 120'000;
constexpr int kCodeLength = 5;
constexpr double kProbeSeconds = 10;
constexpr float kProbeHalfway = 0.5f;

}  // namespace

// The value is wrapped in a std::string because IsTankRoom looks the property up by that type.
rooms::RoomOptions TankRoomOptions(int maxPlayers, bool isVisible) {
    return {.maxPlayers = static_cast<std::uint8_t>(maxPlayers),
            .isVisible = isVisible,
            .properties = {{kTankRoomKey, std::string(kTankRoomValue)}},
            .listedKeys = {kTankRoomKey}};
}

// Find gives null when the property is absent or of another type. The marker alone is not enough:
// a marked room with 6 seats is refused too, as the game is played by 2 to 4.
bool IsTankRoom(const rooms::Room& room) {
    const auto* marker = rooms::Find<std::string>(room.properties, kTankRoomKey);
    return marker && *marker == kTankRoomValue && room.maxPlayers >= 2 && room.maxPlayers <= 4;
}

// With 1 player in a room of 4 the second line asks for 3 more.
std::string WaitingText(int count, int size) {
    return fmt::format("Connected Players: {}/{}\nWaiting for {} players", count, size, size - count);
}

// For 1 player of 2 the count reads "1 /2", and after somebody left "1/2".
std::string PrivateRoomText(const std::string& code, int count, int size, bool afterLeaving) {
    return fmt::format(
        "\nAsk other player to enter this code \"{}\" to join your room.\nConnected Players: {}{}/{}\n"
        "Waiting for {} players",
        code, count, afterLeaving ? "" : " ", size, size - count);
}

void JoinOrCreateRoom::OnCreate() {
    // The first lobby keeps the handle; a second one does not replace it while it is set.
    if (!Instance) Instance = this;
    ListenTo(RoomClient());
    // Lets this client go along when the master client loads the gameplay scene in
    // OnPlayerArrived.
    Multiplayer().scenes.Follow(kGameplayScene);
    // A lobby that has just appeared is idle, whatever game came before it.
    isOnlineMultiplayer = false;
    relayPlayerTag.clear();
    waitingStatusPanel->SetActive(false);
}

void JoinOrCreateRoom::OnUpdate() {
    const bool lobbyShown =
        waitingStatusPanel->IsActive() || VerifyInternet::Instance->joinOrCreateRoomPanel->IsActive();
    // The back press is taken only while the lobby shows; otherwise it is left for others to read.
    if (lobbyShown && Input().TakeBackPress()) BackToModes();
}

// Leaves the room before closing the panel. OnCrossBtnClick then gives the mode screen its
// listeners back.
void JoinOrCreateRoom::BackToModes() {
    OnLeaveRoom();
    VerifyInternet::Instance->OnCrossBtnClick(VerifyInternet::Instance->joinOrCreateRoomPanel.Get());
}

// The size must be stored before the check starts, since every later search or room creation reads
// it. There is no close button while connecting.
void JoinOrCreateRoom::EnterOnline(int roomSize) {
    ShowWaiting("Connecting...", false);
    MaxPlayersPerRoom = roomSize;
    VerifyInternet::Instance->CheckInternet();
}

void JoinOrCreateRoom::ConnectingToRelayNetwork() {
    Log("ConnectingToRelayNetwork");
    if (!RoomClient().IsConnectedAndReady()) {
        // Set before Connect, so that OnReadyForRooms finds it however soon the answer comes. A
        // client that is connected but not yet ready only waits for that call.
        isConnecting_ = true;
        if (!RoomClient().IsConnected()) RoomClient().Connect();
        return;
    }
    SetActiveGO();
    VerifyInternet::Instance->joinOrCreateRoomPanel->SetActive(true);
}

void JoinOrCreateRoom::JoinPublicRoom() {
    isOnlineMultiplayer = true;
    ShowWaiting("Searching...", true);
    // Searches with the properties and size that OnMatchmakingFailed would give a new room, so
    // that players who ask for the same game can meet.
    const rooms::RoomOptions options = TankRoomOptions(MaxPlayersPerRoom, true);
    RoomClient().JoinRandomRoom({options.properties, options.maxPlayers});
}

void JoinOrCreateRoom::CreatePrivateRoom() {
    isOnlineMultiplayer = true;
    ShowWaiting("Creating Room...", true);
    CreatePrivateRoomNamed();
}

// Draws a new code on each call. OnCreateFailed comes back here, so a retry does not insist on the
// refused code.
void JoinOrCreateRoom::CreatePrivateRoomNamed() {
    RoomClient().CreateRoom(CreateRandomString(), TankRoomOptions(MaxPlayersPerRoom, false));
}

void JoinOrCreateRoom::JoinPrivateRoom() {
    // Opens the panel first, because the complaint about a blank code is shown in it too.
    ShowWaiting("", true);
    const std::string& code = privateRoomId->Value();
    // An empty field also ends up here, as there is no character to find. The online flag is still
    // untouched at this point.
    if (code.find_first_not_of(" \t") == std::string::npos) {
        waitingStatusText->text = "Room Code cannot be blank";
        return;
    }
    isOnlineMultiplayer = true;
    waitingStatusText->text = "Searching...";
    Log("{} : PrivateRoomId", code);
    RoomClient().JoinRoom(code);
}

// Builds the code digit by digit as text, so leading zeros stay: draws of 0, 4, 7, 7 and 1 give
// "04771".
std::string JoinOrCreateRoom::CreateRandomString() {
    std::string code;
    for (int i = 0; i < kCodeLength; ++i) code += static_cast<char>('0' + CosmeticRng().Range(0, 10));
    return code;
}

void JoinOrCreateRoom::OnShare() {
    const auto room = RoomClient().CurrentRoom();
    // The text needs the room's name as the code, so outside a room nothing is shared.
    if (!room) return;
    const DataNode& links = AppSettings()["links"];
    device::ShareSheet().Share(
        {.subject = "Vexhold Private Room!",
         .text = fmt::format(
             "Let\u2019s Play Vexhold!\nJoin my Room using the code \"{}\"\nYou are about to dive "
             "into the World of Board Games.\nDownload 'Tolvane' Now! \nGoogle Play Link:{} \nIos "
             "Link:{}",
             room->name, links["android_store"].Text(), links["ios_store"].Text())});
}

void JoinOrCreateRoom::OnLeaveRoom() {
    SetActiveGO();
    EndOnlinePlay();
}

// Clears the flag before leaving, so that listener methods called from here on which test it do
// nothing. Outside a room it returns early and the connection stays up.
void JoinOrCreateRoom::EndOnlinePlay() {
    relayPlayerTag.clear();
    isOnlineMultiplayer = false;
    if (!RoomClient().InRoom()) return;
    RoomClient().LeaveRoom(true);
    RoomClient().Disconnect();
}

// Only hides the waiting panel, whatever the name suggests.
void JoinOrCreateRoom::SetActiveGO() {
    waitingStatusPanel->SetActive(false);
}

void JoinOrCreateRoom::ShowWaiting(const std::string& text, bool closable) {
    waitingStatusPanel->SetActive(true);
    waitingStatusText->text = text;
    closeBtn->SetActive(closable);
    // Hides what an earlier private room may have left showing; ShowRoomStatus brings it back for
    // a hidden room.
    shareBtn->SetActive(false);
    ShareTxt->SetActive(false);
}

// Call it only inside a room, as the current room is used unchecked. A hidden room replaces the
// plain text with one that names its code.
void JoinOrCreateRoom::ShowRoomStatus(bool afterLeaving) {
    const auto room = RoomClient().CurrentRoom();
    const int count = room->PlayerCount();
    waitingStatusText->text = WaitingText(count, MaxPlayersPerRoom);
    if (!room->isVisible) {
        waitingStatusText->text = PrivateRoomText(room->name, count, MaxPlayersPerRoom, afterLeaving);
        shareBtn->SetActive(true);
        ShareTxt->SetActive(true);
    }
    Log("Client is waiting for an opponent");
}

// Starts over each time, so team numbers follow the room's present player order. Players with
// actor numbers 1 and 3 give {1, 3}, which makes actor 3 team 1.
void JoinOrCreateRoom::RebuildPlayerTags(std::string_view when) {
    relayPlayerTag.clear();
    for (const rooms::Player& player : RoomClient().CurrentRoom()->players)
        relayPlayerTag.push_back(player.actorNumber);
    Log("{} : relayPlayerTag.Count {}", relayPlayerTag.size(), when);
}

void JoinOrCreateRoom::OnReadyForRooms() {
    // Leaving a room makes the client ready again, and that must not hide why it left.
    if (!std::exchange(isConnecting_, false)) return;
    Log("Connected To Master");
    VerifyInternet::Instance->joinOrCreateRoomPanel->SetActive(true);
    SetActiveGO();
}

void JoinOrCreateRoom::OnConnectionClosed(rooms::DisconnectCause cause) {
    isConnecting_ = false;
    SetActiveGO();
    GameObject& roomPanel = *VerifyInternet::Instance->joinOrCreateRoomPanel;
    // The mode screen gets its listeners back only if the room panel was covering it.
    if (roomPanel.IsActive()) {
        roomPanel.SetActive(false);
        if (GameSelection::instance) GameSelection::instance->addListeners();
    }
    isOnlineMultiplayer = false;
    Log("Disconnected due to: {}", static_cast<int>(cause));
}

void JoinOrCreateRoom::OnMatchmakingFailed(rooms::Error) {
    // The player may have backed out while the search was running; no room is created then.
    if (!isOnlineMultiplayer) return;
    Log("No clients are waiting for an opponent, creating a new room");
    RoomClient().CreateRoom("", TankRoomOptions(MaxPlayersPerRoom, true));
}

void JoinOrCreateRoom::OnJoinFailed(rooms::Error) {
    if (!isOnlineMultiplayer) return;
    Log("Room Does not Exits");
    waitingStatusText->text = "Room does not exits";
}

void JoinOrCreateRoom::OnCreateFailed(rooms::Error) {
    if (!isOnlineMultiplayer) return;
    Log("Create Room Failed");
    CreatePrivateRoomNamed();
}

// Only logs. The tags, the size and the status text are set in OnRoomEntered.
void JoinOrCreateRoom::OnRoomCreated() {
    const auto room = RoomClient().CurrentRoom();
    Log("Creating a new room");
    if (room) Log("{} , {} , {}", room->name, room->playerTtlMs, room->emptyRoomTtlMs);
}

void JoinOrCreateRoom::OnRoomEntered() {
    if (!isOnlineMultiplayer) return;
    const auto room = RoomClient().CurrentRoom();
    // A code may name a room of the other game; the one who joins plays the size the host chose.
    if (!IsTankRoom(*room)) {
        LogWarning("The room \"{}\" is no tank room", room->name);
        RoomClient().LeaveRoom(false);
        // The online flag is still set, so OnJoinFailed does show its message.
        return OnJoinFailed(rooms::Error::None);
    }
    // Someone who chose 2 players but entered the code of a room for 4 goes on with 4 and the game
    // "Quick4".
    MaxPlayersPerRoom = room->maxPlayers;
    GameSelection::game = fmt::format("Quick{}", MaxPlayersPerRoom);
    GameSelection::playerCount = MaxPlayersPerRoom;

    Log("Client successfully joined a room");
    RebuildPlayerTags("OnJoinedRoom");
    Prefs().SetString("RoomName", room->name);
    Prefs().Save();
    // The player who fills the room loads nothing here; the master client starts the scene in
    // OnPlayerArrived.
    if (room->PlayerCount() == MaxPlayersPerRoom) {
        waitingStatusText->text = "Opponent Found";
        Log("Match is ready to begin");
        return;
    }
    ShowRoomStatus(false);
}

void JoinOrCreateRoom::OnPlayerArrived(const rooms::Player&) {
    if (!isOnlineMultiplayer || !RoomClient().InRoom()) return;
    // Done on every client before the master check, since each needs the team order in its own
    // game.
    RebuildPlayerTags("OnPlayerEnteredRoom");
    Log("Client successfully entered a room");
    if (!RoomClient().IsMasterClient()) return;
    if (RoomClient().CurrentRoom()->PlayerCount() != MaxPlayersPerRoom) return ShowRoomStatus(false);

    // Closes the room before the scene loads, so that nobody joins a match under way.
    RoomClient().SetRoomOpen(false);
    RoomClient().SetPlayerTtl(kFullRoomPlayerTtlMs);
    waitingStatusText->text = "Opponent Found";
    Log("Match is ready to begin");
    Multiplayer().scenes.LoadForAll(kGameplayScene);
}

void JoinOrCreateRoom::OnPlayerDeparted(const rooms::Player&) {
    if (!isOnlineMultiplayer || !RoomClient().InRoom()) return;
    ShowRoomStatus(true);
    RebuildPlayerTags("OnPlayerLeftRoom");
}

void VerifyInternet::OnCreate() {
    if (!Instance) Instance = this;
    noInternetPopUp->SetActive(false);
    joinOrCreateRoomPanel->SetActive(false);
}

void VerifyInternet::CheckInternet() {
    StartRoutine(CheckRoutine());
}

Routine VerifyInternet::CheckRoutine() {
    const auto answer = device::Http().Get(WebAddress(AppSettings()["tank_online"]["probe"]));
    const double sentAt = Time().RealNow();
    // Waits up to ten seconds, and longer if more than half of the answer has arrived by then. At
    // 0.6 after ten seconds it goes on; at 0.5 it stops.
    while (!answer->isDone &&
           (Time().RealNow() - sentAt < kProbeSeconds || answer->progress > kProbeHalfway)) {
        co_await NextFrame();
    }
    if (CheckConnection()) {
        JoinOrCreateRoom::Instance->ConnectingToRelayNetwork();
    } else {
        JoinOrCreateRoom::Instance->SetActiveGO();
        noInternetPopUp->SetActive(true);
    }
}

bool VerifyInternet::CheckConnection() {
    return Platform().IsReachable();
}

// Takes whichever panel is to be closed, or null to close none; the online flag falls in either
// case.
void VerifyInternet::OnCrossBtnClick(GameObject* panel) {
    if (panel) panel->SetActive(false);
    JoinOrCreateRoom::isOnlineMultiplayer = false;
    if (GameSelection::instance) GameSelection::instance->addListeners();
}

}  // namespace pellamora::Brastow
