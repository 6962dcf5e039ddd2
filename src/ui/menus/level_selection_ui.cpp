#include "ui/menus/level_selection_ui.h"

#include "core/app_settings.h"
#include "core/locator.h"
#include "device/device.h"
#include "online/service/network_service.h"
#include "publisher/analytics/init_flurry.h"
#include "publisher/unlocks/reward_ad_check.h"
#include "ui/audio/audio_manager.h"
#include "ui/framework/menu_ui_service.h"

namespace pellamora {
namespace {

/// In the other modes, the set-up screen or the lobby is where names are given.
bool OffersAvatarSelection() {
    return Locator::GameSettings->GameMode == GameMode::VS_COMPUTER;
}

void LogThemeClicked(const std::string& theme) {
    InitFlurry::LogFlurry("Theme Button Clicked", "Action", theme);
}

void PublishBoardToRoom() {
    const GameSettings& settings = *Locator::GameSettings;
    if (settings.GameMode != GameMode::PLAY_WITH_FRIENDS || !Locator::NetworkService->IsJoinedToRoom())
        return;
    Locator::NetworkService->SetCustomRoomProps({{"mn", settings.MapToLoad}});
}

}  // namespace

void LevelSelectionUi::OpenScreen() {
    CustomScreen::OpenScreen();
    if (!OffersAvatarSelection()) avatarSelectionButton->Object().SetActive(false);
    const std::string stored = playerName_.GetPlayerName();
    if (stored.empty() || stored == "Player") playerName_.SetPlayerName("Player");
}

void LevelSelectionUi::OnClick_SelectLevel(const std::string& mapName) {
    PlayButtonSound(AudioManager::btnModeSelect);
    Locator::GameSettings->MapToLoad = mapName;
    const bool locked = rewardAdCheck->CheckRewardAdUnlocked(mapName);
    if (locked && !_unlockAllAds) return;

    if (mapName == "MegaTheme") LogThemeClicked(mapName);
    FlurryParameters::ThemeName = mapName;
    loadingImage->SetActive(true);
    PublishBoardToRoom();
    Locator::UiService->SwitchToScreen(GetScreenTypeForGameMode());
}

ScreenType LevelSelectionUi::GetScreenTypeForGameMode() {
    const ScreenType type = MenuUiService::ScreenTypesForGameModes().at(Locator::GameSettings->GameMode);
    Log(LogFilter::UI, "{}", NameOf(type));
    return type;
}

void DisableScreen::Enablescreen() {
    Object().SetActive(true);
    avatarSelectionButton->Object().SetActive(false);
    backButton->Object().SetActive(false);

    const std::string theme = Object().name.substr(Object().name.find('_') + 1);
    if (theme == "BgPanel") return;
    LogThemeClicked(theme);
    PlayButtonSound(AudioManager::btnBack);
}

void DisableScreen::Disablescreen() {
    Object().SetActive(false);
    if (OffersAvatarSelection()) avatarSelectionButton->Object().SetActive(true);
    backButton->Object().SetActive(true);
}

void DisableScreen::OpenMoreApp() {
    device::Links().Open(WebAddress(AppSettings()["links"]["other_app"]));
}

void DisableScreen::OnUpdate() {
    if (TakeBackPressForPanel()) Disablescreen();
}

void FoldoutLevelSelection::OnPointerClick() {
    float& height = layoutElement->preferredLength;
    height = height == kFoldedHeight ? kUnfoldedHeight : kFoldedHeight;
}

}  // namespace pellamora
