#include "online/lobby/connection_popups.h"

#include "core/locator.h"
#include "engine/input/input.h"
#include "online/service/network_service.h"
#include "ui/framework/ui_service.h"

namespace pellamora {
namespace {

constexpr double kConnectSeconds = 10;

void CloseAndForget(Popup& popup) {
    popup.ClosePopup();
    Locator::UiService->ResetPopUp();
}

}  // namespace

void PopupWaiting::ShowPopup() {
    Popup::ShowPopup();
    Object().SetAsLastSibling();
    After(kConnectSeconds, [this] {
        // One that was closed earlier in this frame is still here, and has not timed out.
        if (Locator::UiService->CurrentPopup() != this) return;
        CloseAndForget(*this);
        Locator::UiService->ShowPopup(PopupType::NetworkDisconnect);
    });
}

void NoticePopup::OnClick_OK() {
    CloseAndForget(*this);
    GoOn();
}

void NoticePopup::OnUpdate() {
    if (Input().TakeBackPress()) OnClick_OK();
}

void NoticePopup::GoOn() {
    Locator::UiService->SwitchToScreen(ScreenType::MainMenu);
}

void PopupInActive::ShowPopup() {
    Popup::ShowPopup();
    Object().SetAsLastSibling();
}

void PopupOpponentLeft::GoOn() {
    Locator::UiService->ShowPopup(PopupType::GameOver);
}

void PopupNoPlayers::ShowPopup() {
    Popup::ShowPopup();
    Object().SetAsLastSibling();
}

void PopupNoPlayers::OnClick_Yes() {
    ClosePopup();
    Locator::UiService->Reset();
    if (Locator::NetworkService->IsJoinedToRoom()) Locator::NetworkService->LeaveRoom(true);
    // That scene joins the next room as soon as the service is ready, and goes on to the search screen.
    Scenes().Load("BlankScene");
}

void PopupNoPlayers::OnClick_No() {
    CloseAndForget(*this);
    // Loaded anew, since the search has left the menu's state, and may have left its scene.
    Locator::UiService->Reset();
    Scenes().Load("Menu");
}

void PopupNoPlayers::OnUpdate() {
    if (Input().TakeBackPress()) OnClick_No();
}

}  // namespace pellamora
