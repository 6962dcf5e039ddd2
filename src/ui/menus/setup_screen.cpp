/*
 * Takes a set-up screen back to the main menu, with a sound for the button and none for the back
 * key; both go through the virtual GoBack.
 */
#include "ui/menus/setup_screen.h"

#include "core/locator.h"
#include "engine/input/input.h"
#include "ui/audio/audio_manager.h"
#include "ui/framework/ui_service.h"

namespace pellamora {

void SetupScreen::OnClick_Back() {
    PlayButtonSound(AudioManager::btnBack);
    GoBack();
}

void SetupScreen::OnLateUpdate() {
    // The leaving test comes first, so that no press is taken during a scene change.
    if (!Scenes().IsLeaving() && Input().TakeBackPress()) GoBack();
}

void SetupScreen::GoBack() {
    Locator::UiService->SwitchToScreen(ScreenType::MainMenu);
}

bool TakeBackPressForPanel() {
    return !Locator::UiService->CurrentPopup() && Input().TakeBackPress();
}

}  // namespace pellamora
