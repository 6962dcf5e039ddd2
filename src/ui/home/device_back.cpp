/*
 * Routes a back press by the active scene: in "FirstScene" to the home screen, in "Gameplay" to
 * the exit panel or out of the match. A press that no rule acted on is not taken here, so it stays
 * for whoever looks later in the frame.
 */
#include "ui/home/device_back.h"

#include "core/locator.h"
#include "engine/input/input.h"
#include "online/service/network_service.h"
#include "publisher/ads/native_exit.h"
#include "ui/framework/ui_service.h"
#include "ui/home/home_screen.h"
#include "ui/match/popup_quit_match.h"

namespace pellamora {
namespace {

// Each rule says whether it acted.

bool BackAtHome() {
    if (!HomeScreen::initialGameLoaded) return false;
    HomeScreen::OnBackKey();
    return true;
}

bool BackInMatch() {
    if (NativeExit::Instance && NativeExit::Instance->IsOpen()) {
        Locator::UiService->Reset();
        NativeExit::Instance->Close();
        return true;
    }
    // Without this object in the scene the rule does nothing and leaves the press alone.
    if (!Scenes().Find("victory GameOverBg(Clone)")) return false;
    Locator::UiService->Reset();
    PopupQuitMatch::LeftMatch();
    if (Locator::NetworkService->IsJoinedToRoom()) Locator::NetworkService->LeaveRoom(true);
    Scenes().Load("Menu");
    return true;
}

}  // namespace

void DeviceBack::OnCreate() {
    // Loading "FirstScene" again builds a second router, which destroys itself here and leaves the
    // kept one in charge.
    if (instanceHome_) return Object().Destroy();
    instanceHome_ = this;
    Object().KeepAcrossScenes();
}

void DeviceBack::OnUpdate() {
    if (!Input().BackPressed()) return;
    Log("Escape Button Clicked");
    // In "Menu" the main menu itself goes home, once whatever lies over it has had its turn.
    const std::string& scene = Scenes().Active().Name();
    if ((scene == "FirstScene" && BackAtHome()) || (scene == "Gameplay" && BackInMatch()))
        Input().TakeBackPress();
}

}  // namespace pellamora
