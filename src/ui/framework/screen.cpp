#include "ui/framework/screen.h"

#include <array>

#include "core/locator.h"
#include "ui/framework/ui_service.h"

namespace pellamora {

std::string_view NameOf(ScreenType type) {
    constexpr std::array kNames{
        "MainMenu",    "LevelSelection",  "CreateOrJoin",       "JoinRoom",    "Online",
        "Online1",     "PlayWithFriends", "VsComputer",         "PassAndPlay", "Transition",
        "Transition1", "Stats",           "SearchingTransition"};
    return kNames.at(static_cast<std::size_t>(type));
}

void CustomScreen::OpenScreen() {
    OnOpen.Raise(screenType_);
}

void CustomScreen::CloseScreen() {
    OnClose.Raise(screenType_);
    // A handler may have opened the next screen already, and that one must not be forgotten.
    if (Locator::UiService->CurrentScreen() == this) Locator::UiService->ResetScreen();
    Object().Destroy();
    Object().SetActive(false);
}

}  // namespace pellamora
