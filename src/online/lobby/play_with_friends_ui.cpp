/*
 * Keeps the waiting screen of a private room in step with the room. Every frame in the room
 * redraws the seats and picks what the master or a guest sees. A start, by button or by a full
 * room, closes the room, numbers the players and raises OnStartGame. A dropped connection calls
 * off a start and sets the static wasRoomJoined, which the reconnecting popup reads to take the
 * seat again. OnRejoined then either lets the wait go on or leaves a room whose match has begun.
 */
#include "online/lobby/play_with_friends_ui.h"

#include "core/app_settings.h"
#include "core/locator.h"
#include "device/device.h"
#include "online/lobby/lobby_steps.h"
#include "online/match/match_steps.h"
#include "online/service/network_service.h"
#include "online/service/room_client.h"
#include "publisher/analytics/init_flurry.h"
#include "rooms/client/player_numbering.h"
#include "ui/framework/ui_service.h"

namespace pellamora {
namespace {

constexpr const char* kMessengerPackage = "com.whatsapp";
constexpr const char* kShareEvent = "Private Lobby Code Share";

std::string Invitation(std::string_view code) {
    const DataNode links = AppSettings()["links"];
    return fmt::format(
        "Enter the code \"{}\" to play with me.\n"
        "Start > Friends > Join > Room code\n"
        "Join me to play the best Snakes and Ladders Game ever.\n"
        "Download now!\n"
        "Android:\n {}\n"
        "Apple App Store:\n {}",
        code, WebAddress(links["android_store"]), WebAddress(links["ios_store"]));
}

}  // namespace

void PlayWithFriendsUi::OpenScreen() {
    CustomScreen::OpenScreen();
    INetworkService& network = *Locator::NetworkService;
    network.OnDisconnected.Subscribe(*this, &PlayWithFriendsUi::NetworkService_OnDisconnected);
    network.OnDisconnected.Subscribe(*this, &PlayWithFriendsUi::OnDisconnected);
    network.OnJoinRoomSuccess.Subscribe(*this, &PlayWithFriendsUi::OnRejoined);
    network.OnMasterClientSwitched.Subscribe(*this, [this](const rooms::Player&) { CallOffStart(); });

    DisableAllPlayers();
    playButton->Object().SetActive(false);
    StartRoutine(LoadGameScene());
    const auto room = network.GetActiveRoomData();
    codeText->text = room ? room->RoomName : Locator::GameSettings->CustomRoomName;
    isBoardUnsent_ = !room;
    // Opened without a room, the screen acts as if the connection had just dropped: the popup then
    // tries to take the seat, and the code shown meanwhile is the one in CustomRoomName.
    if (!room) NetworkService_OnDisconnected();
}

void PlayWithFriendsUi::CloseScreen() {
    StopRejoining();
    StopWaitingForConnection();
    CustomScreen::CloseScreen();
}

// However the screen goes away, with its scene too.
void PlayWithFriendsUi::OnDisable() {
    // The service may already be gone when the scene is torn down.
    if (!Locator::NetworkService) return;
    Locator::NetworkService->OnDisconnected.Unsubscribe(*this);
    Locator::NetworkService->OnJoinRoomSuccess.Unsubscribe(*this);
}

void PlayWithFriendsUi::OnUpdate() {
    // ShowJoinedPlayers dereferences the current room unchecked, so this test must come first.
    if (!RoomClient().InRoom() || Scenes().IsLeaving()) return;
    ShowJoinedPlayers();
    UpdateLoadingStatus();
}

void PlayWithFriendsUi::BackToMenu() {
    if (Locator::NetworkService->IsJoinedToRoom()) Locator::NetworkService->LeaveRoom(false);
    Locator::UiService->SwitchToScreen(ScreenType::MainMenu);
}

void PlayWithFriendsUi::StopRejoining() {
    // Clearing the flag also stops the popup, which asks for the seat in each frame that finds it
    // set. If it was clear already, the connection is left as it is.
    if (std::exchange(wasRoomJoined, false)) RoomClient().Disconnect();
}

Routine PlayWithFriendsUi::LoadGameScene() {
    if (!RoomClient().IsMasterClient()) co_return;
    panelLoading->SetActive(true);
    co_await WaitForFirstPlayerToJoin();
    panelLoading->SetActive(false);
}

Routine PlayWithFriendsUi::WaitForFirstPlayerToJoin() {
    // Ends when the room data is gone, as well as when the count, which includes the master,
    // passes 1.
    while (const auto room = Locator::NetworkService->GetActiveRoomData()) {
        if (room->PlayerCount > 1) co_return Log(LogFilter::Gameplay, "One player has joined");
        co_await NextFrame();
    }
}

void PlayWithFriendsUi::ShowJoinedPlayers() {
    const auto room = RoomClient().CurrentRoom();
    int slot = 0;
    for (const rooms::Player& player : room->players) {
        // An inactive player uses up no slot, so the lines have no gaps: of three players with the
        // second inactive, the third gets slot 1.
        if (!player.isInactive && slot < kSlots) ShowSlot(slot++, &player.nickname);
    }
    while (slot < kSlots) ShowSlot(slot++, nullptr);
    Locator::GameSettings->MaxPlayerCount = room->PlayerCount();
}

void PlayWithFriendsUi::DisableAllPlayers() {
    for (int slot = 0; slot < kSlots; ++slot) ShowSlot(slot, nullptr);
}

void PlayWithFriendsUi::ShowSlot(int slot, const std::string* nickname) {
    textPlayerNames[slot]->text = nickname ? ShownName(*nickname) : "";
    textPlayerNames[slot]->Object().Parent()->SetActive(nickname != nullptr);
    imagePlayerStatus[slot]->sprite = spriteStatus[nickname ? 0 : 1];
}

int PlayWithFriendsUi::GetActivePlayerCountInCurrentRoom() {
    const auto room = RoomClient().CurrentRoom();
    return room ? room->ActivePlayerCount() : 0;
}

void PlayWithFriendsUi::UpdateLoadingStatus() {
    // After a start nothing below may run, or the room would be opened again while fewer than four
    // are active.
    if (hasGameStarted_) return;
    const int active = GetActivePlayerCountInCurrentRoom();
    const bool isMaster = RoomClient().IsMasterClient();
    panelLoading->SetActive(isMaster && active < 2);
    playButton->Object().SetActive(isMaster && active > 1);
    panelGuest->SetActive(!isMaster);
    // Set every frame, so once a start is called off the room opens again if fewer than four are
    // active. For the master, 1 active player shows the wait, 2 or 3 show the play button, and 4
    // close the room and start.
    if (isMaster) RoomClient().SetRoomOpen(active < kSlots);
    if (active == kSlots) OnClick_Play();
}

void PlayWithFriendsUi::OnClick_Play() {
    const auto room = RoomClient().CurrentRoom();
    if (!room) return;
    hasGameStarted_ = true;
    playButton->interactable = false;
    RoomClient().SetRoomOpen(false);
    UpdatePlayerNumbers();
    // Set before the event is logged: three players in the room give "3P".
    FlurryParameters::PlayerNumber = fmt::format("{}P", room->PlayerCount());
    FlurryParameters::LogMatchEvent("Match Started");
    OnStartGame.Raise();
}

void PlayWithFriendsUi::UpdatePlayerNumbers() {
    rooms::NumberPlayers(RoomClient());
}

// Only the master's start counts. If that one goes before it has come, the room must be able to start again.
void PlayWithFriendsUi::CallOffStart() {
    hasGameStarted_ = false;
    playButton->interactable = true;
}

void PlayWithFriendsUi::OnClick_Share() {
    Share("Others", {});
}

void PlayWithFriendsUi::OnClick_WatsappShare() {
    // Without the messenger the general share is used instead, and the log names the target
    // "Others".
    if (!device::ShareSheet().TargetExists(kMessengerPackage)) return OnClick_Share();
    Share("Whatsapp", kMessengerPackage);
}

void PlayWithFriendsUi::Share(std::string_view targetName, std::string target) const {
    InitFlurry::LogFlurry(kShareEvent, "Started", targetName);
    // The callback is static, so it needs no living screen when the result comes.
    device::ShareSheet().Share({.subject = "Download Pellamora",
                                .text = Invitation(codeText->text),
                                .target = std::move(target),
                                .callback = ShareResultCallback});
}

void PlayWithFriendsUi::ShareResultCallback(device::ShareResult result, const std::string& shareTarget) {
    Log("Share result: {}, selected app: {}", NameOf(result), shareTarget);
    if (ChoseTarget(result, shareTarget)) InitFlurry::LogFlurry(kShareEvent, "Shared", shareTarget);
}

void PlayWithFriendsUi::NetworkService_OnDisconnected() {
    // A connection that drops while the scene is being left is no lost seat: neither the flag nor
    // the popup may follow into the next scene.
    if (Scenes().IsLeaving()) return;
    wasRoomJoined = true;
    Locator::UiService->ShowPopup(PopupType::Reconnecting);
}

void PlayWithFriendsUi::OnDisconnected() {
    // This ends the wait in LoadGameScene for good. Back in the room, UpdateLoadingStatus sets the
    // loading panel every frame without it.
    StopAllRoutines();
    CallOffStart();
}

void PlayWithFriendsUi::OnRejoined() {
    // The match began while we were away, and its start will not be sent again.
    if (!RoomClient().CurrentRoom()->isOpen) {
        // Cleared before the room is left, so that StopRejoining finds nothing to disconnect when
        // the screen closes.
        wasRoomJoined = false;
        Locator::NetworkService->LeaveRoom(false);
        return LeaveDisconnected();
    }
    // Sent at most once for each opening, and by the master alone: the first return clears the
    // flag for a guest too.
    if (std::exchange(isBoardUnsent_, false) && RoomClient().IsMasterClient())
        Locator::NetworkService->SetCustomRoomProps(
            {{INetworkService::MAP_NAME_KEY, Locator::GameSettings->MapToLoad}});
}

}  // namespace pellamora
