/*
 * Shows the wait for a lost connection, and ends it on a join or a timeout unless it is closed
 * from outside first. While wasRoomJoined is set, every frame asks for the old seat, and a
 * successful join closes the popup and clears the flag. A timeout gives the seat up and loads the
 * menu scene with playerDisconnected set.
 */
#include "online/lobby/popup_reconnecting.h"

#include "core/locator.h"
#include "online/lobby/play_with_friends_ui.h"
#include "online/service/network_service.h"
#include "online/service/room_client.h"
#include "ui/audio/audio_manager.h"
#include "ui/framework/ui_service.h"

namespace pellamora {
namespace {

constexpr double kReconnectSeconds = 20;

}  // namespace

void PopupReconnecting::ShowPopup() {
    Locator::NetworkService->OnJoinRoomSuccess.Subscribe(*this, &PopupReconnecting::OnRejoined);
    Locator::NetworkService->OnJoinRoomFail.Subscribe(*this, [] { Log("JoinRoomFailed"); });
    Popup::ShowPopup();
    Object().SetAsLastSibling();
    // One countdown covers the whole wait, not each attempt. ClosePopup must stop it, or GiveUp
    // would load the menu after a successful return.
    cor_ = After(kReconnectSeconds, [this] { GiveUp(); });
}

void PopupReconnecting::ClosePopup() {
    Locator::NetworkService->OnJoinRoomSuccess.Unsubscribe(*this);
    Locator::NetworkService->OnJoinRoomFail.Unsubscribe(*this);
    cor_.Stop();
    Popup::ClosePopup();
}

void PopupReconnecting::OnUpdate() {
    if (PlayWithFriendsUi::wasRoomJoined) RoomClient().ReconnectAndRejoin();
}

void PopupReconnecting::OnRejoined() {
    ClosePopup();
    // Left set, the flag would make the next popup, over whatever screen, ask for this seat.
    PlayWithFriendsUi::wasRoomJoined = false;
    Locator::UiService->ResetPopUp();
}

void PopupReconnecting::GiveUp() {
    ClosePopup();
    playerDisconnected = true;
    PlayWithFriendsUi::StopRejoining();
    Locator::UiService->Reset();
    AudioManager::instance->StopAllSounds();
    Scenes().Load("Menu");
}

}  // namespace pellamora
