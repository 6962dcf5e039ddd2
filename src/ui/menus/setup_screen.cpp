#include "ui/menus/setup_screen.h"

#include "core/locator.h"
#include "engine/input/input.h"
#include "ui/audio/audio_manager.h"
#include "ui/framework/ui_service.h"

namespace pellamora {

void SetupScreen::OnClick_Back() {
    PlayButtonSound(AudioManager::btnBack);
    Locator::UiService->SwitchToScreen(ScreenType::MainMenu);
}

void SetupScreen::OnLateUpdate() {
    if (!Scenes().IsLeaving() && Input().TakeBackPress())
        Locator::UiService->SwitchToScreen(ScreenType::MainMenu);
}

}  // namespace pellamora
