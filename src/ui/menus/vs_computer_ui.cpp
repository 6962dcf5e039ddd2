/*
 * Opens the set-up screen for a match against the computer and, on start, stores the computer's
 * share of the seats before it raises the event.
 */
#include "ui/menus/vs_computer_ui.h"

#include "core/locator.h"
#include "publisher/analytics/init_flurry.h"
#include "ui/match/player_hud.h"

namespace pellamora {

void VsComputerUi::OpenScreen() {
    CustomScreen::OpenScreen();
    ChooseTheme();
    SetDefaultPlayerName();
    PlayerHud::wifiDisconnected = false;
}

void VsComputerUi::OnClick_StartGame() {
    FlurryParameters::LogMatchEvent("Match Started");
    loadingImg->SetActive(true);
    // One seat is the player's: of 4, the computer gets 3.
    Locator::GameSettings->MaxAiPlayerCount = Locator::GameSettings->MaxPlayerCount - 1;
    OnStartGame.Raise();
}

}  // namespace pellamora
