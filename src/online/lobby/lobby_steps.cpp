/*
 * Holds the steps that lobby screens share for connecting, closing popups and entering a room.
 * PlayerHud::wifiDisconnected links them: RequireInternet sets it, and a screen reads it to know
 * that it must reconnect.
 */
#include "online/lobby/lobby_steps.h"

#include "core/locator.h"
#include "engine/platform/platform.h"
#include "online/service/network_service.h"
#include "online/service/room_client.h"
#include "ui/framework/ui_service.h"
#include "ui/match/player_hud.h"
#include "ui/text/names.h"
#include "ui/text/string_table.h"

namespace pellamora {

void ConnectIfNeeded() {
    if (Locator::NetworkService->IsConnected()) return;
    Locator::NetworkService->Connect();
    Locator::UiService->ShowPopup(PopupType::Waiting);
}

void DismissPopup() {
    Locator::UiService->ClosePopup();
    Locator::UiService->ResetPopUp();
}

void StopWaitingForConnection() {
    // Also gives up a join in progress by disconnecting, so a late answer does not pull the player
    // into a room.
    DismissPopup();
    PlayerHud::wifiDisconnected = false;
    if (RoomClient().State() == rooms::ClientState::Joining) RoomClient().Disconnect();
}

bool RequireInternet() {
    if (Platform().IsReachable()) return true;
    PlayerHud::wifiDisconnected = true;
    Locator::UiService->ShowPopup(PopupType::Reconnecting);
    return false;
}

void EnterWaitingRoomAsGuest() {
    // Throws unless a room is active, so call it only after a successful join.
    const RoomData room = Locator::NetworkService->GetActiveRoomData().value();
    Log("Joined Player Count - {}", room.PlayerCount);
    Locator::GameSettings->MaxPlayerCount = room.PlayerCount;
    // A room without a map name leaves the earlier choice in place.
    if (room.MapName) Locator::GameSettings->MapToLoad = *room.MapName;
    Locator::UiService->SwitchToScreen(ScreenType::PlayWithFriends);
}

std::string ShownName(const std::string& nickname) {
    return nickname.empty() ? Tr("Player") : PlateName(nickname);
}

}  // namespace pellamora
