/*
 * Runs two set-up screens whose buttons start a match. The public one listens to the network
 * service while it is open, and its start only asks for a random room: the start event is raised
 * later, when the join succeeds. The bot one raises its event at once and merely checks the
 * internet every frame. Both stop waiting for a connection when they close.
 */
#include "online/lobby/online_ui.h"

#include "core/locator.h"
#include "online/lobby/lobby_steps.h"
#include "online/service/network_service.h"
#include "publisher/analytics/init_flurry.h"
#include "ui/match/player_hud.h"

namespace pellamora {

void OnlineUi::OpenScreen() {
    CustomScreen::OpenScreen();
    ChooseTheme();
    ConnectIfNeeded();
    nameInputField->SetTextWithoutNotify(playerName.GetPlayerName());
    INetworkService& network = *Locator::NetworkService;
    network.SetPlayerName(playerName.GetPlayerName());
    network.OnJoinRoomSuccess.Subscribe(*this, &OnlineUi::OnJoinRoomSuccess);
    network.OnConnected.Subscribe(*this, &OnlineUi::OnConnected);
}

void OnlineUi::CloseScreen() {
    Locator::NetworkService->OnJoinRoomSuccess.Unsubscribe(*this);
    Locator::NetworkService->OnConnected.Unsubscribe(*this);
    StopWaitingForConnection();
    CustomScreen::CloseScreen();
}

void OnlineUi::UpdatePlayerName() {
    const std::string& typed = nameInputField->Value();
    playerName.SetPlayerName(typed.empty() ? "Player" : typed);
}

void OnlineUi::OnClick_StartGame() {
    Locator::NetworkService->JoinRandomRoom();
}

void OnlineUi::OnConnected() {
    DismissPopup();
}

void OnlineUi1::OpenScreen() {
    CustomScreen::OpenScreen();
    ChooseTheme();
    SetDefaultPlayerName();
    PlayerHud::wifiDisconnected = false;
}

void OnlineUi1::CloseScreen() {
    StopWaitingForConnection();
    CustomScreen::CloseScreen();
}

void OnlineUi1::OnUpdate() {
    ApplyStoredColor();
    // RequireInternet sets the flag in a frame without internet. The first frame with it finds the
    // flag set, clears it and dismisses the popup; later frames find it clear and dismiss nothing.
    if (RequireInternet() && std::exchange(PlayerHud::wifiDisconnected, false)) DismissPopup();
}

void OnlineUi1::OnClick_StartGame() {
    FlurryParameters::LogMatchEvent("Match Started");
    loadingImg->SetActive(true);
    // The player takes one seat: a MaxPlayerCount of 4 leaves 3 for bots.
    Locator::GameSettings->MaxAiPlayerCount = Locator::GameSettings->MaxPlayerCount - 1;
    OnStartGame.Raise();
}

}  // namespace pellamora
