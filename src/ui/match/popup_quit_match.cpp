/*
 * Handles leaving a match or the app, from the popup as well as from panels that call the static
 * handlers. Confirming quits on the first scene; elsewhere it silences the sounds, resets the
 * popups, leaves a joined room and loads the menu. Both answers end by closing the exit panel that
 * belongs to the active scene.
 */
#include "ui/match/popup_quit_match.h"

#include "core/app_settings.h"
#include "core/locator.h"
#include "device/device.h"
#include "engine/input/input.h"
#include "engine/platform/platform.h"
#include "online/service/network_service.h"
#include "publisher/ads/native_exit.h"
#include "ui/audio/audio_manager.h"
#include "ui/framework/ui_service.h"
#include "ui/match/transition_ui.h"

namespace pellamora {
namespace {

void HideExitPanel() {
    const bool inMatch = Scenes().Active().Name() == "Gameplay";
    if (inMatch && NativeExitInner::Instance) NativeExitInner::Instance->Close();
    if (!inMatch && NativeExit::Instance) NativeExit::Instance->Close();
}

}  // namespace

void PopupQuitMatch::LeftMatch() {
    // Only ever sets the flag, so a friends' match leaves an earlier true as it was.
    if (Locator::GameSettings->GameMode != GameMode::PLAY_WITH_FRIENDS) fromQuit = true;
}

void PopupQuitMatch::ShowPopup() {
    Popup::ShowPopup();
    if (Native_Panel) Native_Panel->SetActive(false);
}

void PopupQuitMatch::OnClick_Ok() {
    // Returns at once, so none of the match clean-up below runs on the home screen.
    if (Scenes().Active().Name() == "FirstScene") return Platform().Quit();
    AudioManager::instance->StopAllSounds();
    LeftMatch();
    Locator::UiService->Reset();
    if (Locator::NetworkService->IsJoinedToRoom()) Locator::NetworkService->LeaveRoom(true);
    Scenes().Load("Menu");
    TransitionUi::snakeTransitionstarted = true;
    HideExitPanel();
}

void PopupQuitMatch::OnClick_No() {
    // Any other popup must stay known to the service, or nothing could close it again.
    const IPopup* popup = Locator::UiService->CurrentPopup();
    if (!popup || popup->GetPopupType() == PopupType::QuitMatch) Locator::UiService->Reset();
    HideExitPanel();
}

void PopupQuitMatch::OnClick_MoreApps() {
    device::Links().Open(WebAddress(AppSettings()["links"]["other_app"]));
}

void QuitGame::OnUpdate() {
    if (Input().TakeBackPress()) Locator::UiService->ShowPopup(PopupType::QuitMatch);
}

}  // namespace pellamora
