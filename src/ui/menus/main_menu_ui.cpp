/*
 * Turns each tap on the main menu into a game mode and the screen that follows it. The mode
 * handlers end in ChooseMode, which writes the mode and the player limits to the shared
 * GameSettings before it switches screens. Opening the menu also tidies up after a match: a room
 * that is still joined is left, and flags set by other classes become popups. The promotion canvas
 * is made on opening and taken down on closing, and also before a scene change.
 */
#include "ui/menus/main_menu_ui.h"

#include "board/piece/player_input.h"
#include "core/locator.h"
#include "engine/input/input.h"
#include "online/lobby/popup_reconnecting.h"
#include "online/service/network_service.h"
#include "publisher/ads/ad_loader.h"
#include "publisher/analytics/init_flurry.h"
#include "publisher/plugin/plugin_manager.h"
#include "ui/audio/audio_manager.h"
#include "ui/framework/ui_service.h"
#include "ui/match/player_hud.h"

namespace pellamora {
namespace {

void LogButtonClicked(const std::string& button) {
    InitFlurry::LogFlurry("Home Screen Button Clicked", "Action", button);
}

/// `eventName` names the analytics events of the matches that follow.
void LogModeChosen(std::string eventName, const std::string& button) {
    FlurryParameters::EventName = std::move(eventName);
    LogButtonClicked(button);
    // Agrees with the limit of two that ChooseMode sets. PlayerCountUpdater replaces both once a
    // count is picked.
    FlurryParameters::PlayerNumber = "2P";
}

void ChooseMode(GameMode mode, ScreenType next) {
    PlayButtonSound(AudioManager::btnModeSelect);
    GameSettings& settings = *Locator::GameSettings;
    // The settings are written before the switch, so that a screen which reads the mode as it
    // opens finds the new one.
    settings.GameMode = mode;
    settings.MaxPlayerCount = 2;
    // Against the computer, one of the two players is the AI.
    settings.MaxAiPlayerCount = mode == GameMode::VS_COMPUTER ? 1 : 0;
    Locator::UiService->SwitchToScreen(next);
}

/// Every flag is cleared, though only the first popup shows.
void ShowPendingPopup() {
    const auto showIf = [](bool& pending, PopupType type) {
        // The flags are static and outlive this screen, so one left set would ask for its popup
        // again at the next opening.
        if (std::exchange(pending, false)) Locator::UiService->ShowPopup(type);
    };
    showIf(PlayerHud::wifiDisconnected, PopupType::NetworkDisconnect);
    showIf(PlayerInput::playerKicked, PopupType::InActive);
    showIf(PlayerInput::playerDisconnected, PopupType::NetworkDisconnect);
    showIf(PopupReconnecting::playerDisconnected, PopupType::NetworkDisconnect);
}

}  // namespace

void MainMenuUi::OpenScreen() {
    CustomScreen::OpenScreen();
    mainPanel->SetActive(true);
    // If the menu opens twice without a close between, the assignment below would drop the only
    // handle to the earlier canvas.
    RemovePromotion();
    temp_ = Templates().Instantiate(WendralPlugin::MoreAppsCanvasOld::kTemplate);
    if (Locator::NetworkService->IsJoinedToRoom()) Locator::NetworkService->LeaveRoom(true);
    ShowPendingPopup();
}

void MainMenuUi::CloseScreen() {
    RemovePromotion();
    CustomScreen::CloseScreen();
}

void MainMenuUi::OnStart() {
    // The flag is static, so a menu that is built anew does not repeat a request already made.
    if (!AdMobAdLoader::bannerAdLoadRequested) AdMobAdLoader::LoadAds();
}

void MainMenuUi::OnLateUpdate() {
    if (!Input().TakeBackPress()) return;
    Log("MainMenuUi update");
    WendralPlugin::PluginManager::Instance->webView.closeWebView();
    OnClick_BackToHomeScreen();
}

void MainMenuUi::OnClick_Online() {
    ChooseMode(GameMode::ONLINE, ScreenType::LevelSelection);
}

void MainMenuUi::OnClick_Online1() {
    LogModeChosen("Online Multiplayer Mode", "Online Multiplayer");
    ChooseMode(GameMode::ONLINE1, ScreenType::LevelSelection);
}

void MainMenuUi::OnClick_PlayWithFriends() {
    LogModeChosen("Private Multiplayer Mode", "Private Multiplayer");
    ChooseMode(GameMode::PLAY_WITH_FRIENDS, ScreenType::CreateOrJoin);
}

void MainMenuUi::OnClick_VSComputer() {
    LogModeChosen("Computer Mode", "vs Computer");
    ChooseMode(GameMode::VS_COMPUTER, ScreenType::LevelSelection);
}

void MainMenuUi::OnClick_PassAndPlay() {
    LogModeChosen("Local Multiplayer Mode", "Local Multiplayer");
    ChooseMode(GameMode::PASS_AND_PLAY, ScreenType::LevelSelection);
}

void MainMenuUi::OpenBrastow() {
    // Nothing here calls CloseScreen, so the canvas is removed directly.
    RemovePromotion();
    LogButtonClicked("Brastow");
    PlayButtonSound(AudioManager::btnModeSelect);
    Scenes().Load("Brastow_HomeScreen");
    Locator::CoroutineInvoker->StartRoutine(AudioManager::instance->ChangeBgMusic(Scenes().Active().Name()));
}

void MainMenuUi::OnClick_BackToHomeScreen() {
    RemovePromotion();
    PlayButtonSound(AudioManager::btnBack);
    Locator::UiService->Reset();
    Scenes().Load("FirstScene");
}

void MainMenuUi::RemovePromotion() {
    if (temp_) temp_->Destroy();
    // With the handle cleared, a second removal does nothing, as when CloseScreen follows one of
    // the handlers above.
    temp_ = nullptr;
}

}  // namespace pellamora
