/*
 * Runs the screen on which a player opens a friends' room or joins one by code. Opening it starts
 * a connection if needed and subscribes to the network service. The create and join buttons only
 * send a request, and the answer arrives in the OnJoinRoom handlers. Both kinds of request share
 * those handlers, so create_ must be set before the request goes out. The pressed button stays off
 * until the request fails or the connection drops.
 */
#include "online/lobby/create_or_join_ui.h"

#include "core/app_settings.h"
#include "core/locator.h"
#include "device/device.h"
#include "online/lobby/lobby_steps.h"
#include "online/service/network_service.h"
#include "online/service/room_client.h"
#include "publisher/analytics/init_flurry.h"
#include "publisher/version/version_checker.h"
#include "ui/framework/ui_service.h"
#include "ui/match/player_hud.h"
#include "ui/text/string_table.h"

namespace pellamora {
namespace {

/// A tap that finds the connection gone brings it back, and one during a join does nothing.
bool IsReadyForRoom() {
    // Connecting takes time, so the tap that starts it usually still returns false and the player
    // has to tap again.
    if (RoomClient().State() == rooms::ClientState::Disconnected) ConnectIfNeeded();
    return Locator::NetworkService->IsConnected();
}

}  // namespace

void CreateOrJoinUi::OpenScreen() {
    CustomScreen::OpenScreen();
    ConnectIfNeeded();
    const std::string name = playerName_.GetPlayerName();
    createNameInputField->SetTextWithoutNotify(name);
    joinNameInputField->SetTextWithoutNotify(name);

    INetworkService& network = *Locator::NetworkService;
    network.SetPlayerName(name);
    network.OnJoinRoomSuccess.Subscribe(*this, &CreateOrJoinUi::OnJoinRoomSuccess);
    network.OnConnected.Subscribe(*this, &CreateOrJoinUi::OnConnected);
    network.OnJoinRoomFail.Subscribe(*this, &CreateOrJoinUi::OnJoinRoomFailed);
    network.OnDisconnected.Subscribe(*this, &CreateOrJoinUi::OnDisconnected);
}

void CreateOrJoinUi::OnUpdate() {
    RoomCodeForm::OnUpdate();
    // RequireInternet sets wifiDisconnected while the network is unreachable. The rest therefore
    // runs after the network returns, and clearing the flag keeps it from running on every frame.
    if (!RequireInternet() || !PlayerHud::wifiDisconnected) return;
    // The flag stays set until the version is known, so the reconnection is put off and not lost.
    if (!VersionChecker::Instance->latestVersionUpdated) return;
    PlayerHud::wifiDisconnected = false;
    DismissPopup();
    ConnectIfNeeded();
}

void CreateOrJoinUi::createtojoinchangescreen(int x) {
    // Any other number would hide both halves, so it is ignored.
    if (x != kCreate && x != kJoin) return;
    subscreenCreate->SetActive(x == kCreate);
    subscreenJoin->SetActive(x == kJoin);
    (x == kJoin ? joinNameInputField : createNameInputField)
        ->SetTextWithoutNotify(playerName_.GetPlayerName());
}

void CreateOrJoinUi::UpdatePlayerName(const TextField& field) {
    playerName_.SetPlayerName(field.Value());
}

void CreateOrJoinUi::OnClick_Create() {
    if (RefuseOutdatedBuild() || !IsReadyForRoom()) return;
    InitFlurry::LogFlurry("Private Lobby", "Action", "Created");
    buttons[kCreate]->interactable = false;
    create_ = true;
    // Counts the request below. The fourth is not sent: failures at counts 1 and 2 ask again, and
    // the one at 3 shows the error.
    createAttempts_ = 1;
    Locator::NetworkService->CreateCustomRoom();
}

void CreateOrJoinUi::OnClick_Join() {
    if (RefuseOutdatedBuild()) return;
    // An empty code is turned down before the connection is looked at, and without disabling the
    // button.
    if (roomName->Value().empty()) return ShowInvalidCode();
    if (!IsReadyForRoom()) return;
    buttons[kJoin]->interactable = false;
    create_ = false;
    JoinTypedRoom();
}

void CreateOrJoinUi::OnClick_NewUpdatePopup_Download() {
    device::Links().Open(WebAddress(AppSettings()["links"]["android_store"]));
    Onclick_back();
}

bool CreateOrJoinUi::RefuseOutdatedBuild() {
    const bool isOutdated = VersionChecker::Instance->CheckIfNewVersionAvailable();
    // Set either way, so a panel from an earlier check goes away once the build is current.
    panelNewUpdate->SetActive(isOutdated);
    return isOutdated;
}

void CreateOrJoinUi::ShowInvalidCode() {
    ShowCodeError(Tr("Invalid Code"), [this] { buttons[kJoin]->interactable = true; });
}

void CreateOrJoinUi::OnJoinRoomFailed() {
    if (!create_) return ShowInvalidCode();
    // A new room is refused when its random code is taken: another code will do, and the player typed none.
    constexpr int kCreateAttempts = 3;
    // Compares before it adds, and the button stays off between attempts.
    if (createAttempts_++ < kCreateAttempts) return Locator::NetworkService->CreateCustomRoom();
    ShowCodeError(Tr("Please check your internet and try again."),
                  [this] { buttons[kCreate]->interactable = true; });
}

void CreateOrJoinUi::OnJoinRoomSuccess() {
    if (create_) {
        // The host still has to choose a level, while a guest goes straight to the waiting room.
        Locator::UiService->SwitchToScreen(ScreenType::LevelSelection);
        return;
    }
    EnterWaitingRoomAsGuest();
    InitFlurry::LogFlurry("Private Lobby", "Action", "Joined");
}

void CreateOrJoinUi::OnConnected() {
    DismissPopup();
}

void CreateOrJoinUi::OnDisconnected() {
    // A request that was under way will get no answer.
    for (const Handle<Button>& button : buttons) button->interactable = true;
}

}  // namespace pellamora
