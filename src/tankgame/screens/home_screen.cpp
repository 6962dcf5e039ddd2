/*
 * Runs the tank home from the opening of the doors to leaving for a game or for the app's menu.
 * isSelectionLoaded says whether the mode panel is up, and both the back key here and the settings
 * switches go by it. The logo and the play button depend on each other: while the logo arrives the
 * button is dead, and logoComing brings it to life when the animation reports its end.
 */
#include "tankgame/screens/home_screen.h"

#include "core/app_settings.h"
#include "core/locator.h"
#include "device/device.h"
#include "engine/animation/tween.h"
#include "engine/input/input.h"
#include "engine/platform/platform.h"
#include "engine/storage/preferences.h"
#include "online/service/multiplayer.h"
#include "tankgame/online/join_or_create_room.h"
#include "tankgame/screens/back_handlers.h"
#include "tankgame/screens/transition_manager.h"
#include "tankgame/sound/switches.h"
#include "tankgame/sound/ui_sound_controller.h"
#include "ui/audio/audio_manager.h"
#include "ui/framework/ui_service.h"

namespace pellamora::Brastow {
namespace {

constexpr float kPanelSeconds = 0.25f;
constexpr float kPanelScale = 1.1f;

}  // namespace

void HomeScreen::OnCreate() {
    Instance = this;
    ResetModePanel();
}

void HomeScreen::OnStart() {
    isSelectionLoaded = false;
    consentPanel->SetActive(false);
    exitPanel->SetActive(false);
    ShowLogo(false);
    // The app's own music goes off before the tank home starts its music, so the two do not play
    // together.
    AudioManager::instance->MusicOnOff("turnoff");
    UISoundController::StartHomeMusic();
    TransitionManager::Uncover();
}

// After the lobby, whose panels take the back key first.
void HomeScreen::OnLateUpdate() {
    // Taking the press comes first, so it is used up whichever branch follows.
    if (!Input().TakeBackPress()) return;
    if (isSelectionLoaded) {
        CloseModePanel();
    } else {
        homeBtnClicked();
    }
}

void HomeScreen::PlayClicked() {
    Log("PlayClicked function");
    if (SoundStoredOn()) UISoundController::ButtonSound();
    isSelectionLoaded = true;
    modeShade->SetActive(true);
    modePanel->SetActive(true);
    // Starts from nothing, so that the panel grows into view; OutBack carries it a little past its
    // final 1.1 before it settles.
    modePanel->transform.scale = {};
    Tweens().ScaleTo(*modePanel, Vec2(kPanelScale), kPanelSeconds, Ease::OutBack);
}

void HomeScreen::CloseModePanel() {
    Tweens().ScaleTo(*modePanel, {}, kPanelSeconds).onEnd = [this] {
        // Cleared when the shrinking ends, not when it begins. Until then a back press closes the
        // panel again instead of leaving the tank game. The panel itself stays active at scale
        // zero.
        isSelectionLoaded = false;
        modeShade->SetActive(false);
    };
}

void HomeScreen::ResetModePanel() {
    modePanel->SetActive(false);
    modeShade->SetActive(false);
}

void HomeScreen::homeBtnClicked() {
    UISoundController::ButtonSound();
    // These objects outlive a scene change, so they are destroyed by name here; a name that finds
    // nothing is skipped.
    for (const std::string& name : destroyableObjectsName) {
        if (GameObject* lasting = FindShown(name)) lasting->Destroy();
    }
    // The board game's lobbies follow no scene of ours.
    JoinOrCreateRoom::EndOnlinePlay();
    Multiplayer().scenes.StopFollowing(kGameplayScene);
    Locator::UiService->Reset();
    Scenes().Load("Menu");
}

void HomeScreen::ShowPanel(GameObject* panel) {
    UISoundController::ButtonSound();
    panel->SetActive(true);
}

void HomeScreen::onYesClick() {
    UISoundController::ButtonSound();
    // Quits the whole program, unlike homeBtnClicked, which goes back to the app's menu.
    Platform().Quit();
}

void HomeScreen::onNoClick() {
    UISoundController::ButtonSound();
    exitPanel->SetActive(false);
}

void HomeScreen::PrivacyPolicyClicked() {
    device::Links().Open(AppSettings()["links"]["tank_privacy_policy"].Text());
}

void HomeScreen::IAgreeClicked() {
    Log("I agree clicked {}", consentPanel->name);
    consentPanel->SetActive(false);
    Prefs().SetInt("FirstOpen", 1);
    Prefs().Save();
    // The logo arrives with its animation until that has played to its end once in this run; after
    // that the still logo is shown.
    ShowLogo(!splasScreen::isGameStarted);
}

void HomeScreen::RateUs() {
    device::Links().Open(AppSettings()["links"]["android_store"].Text());
}

// Shows one of the two logos and hides the other. An animated one leaves the play button dead
// until stopLogoAnimation.
void HomeScreen::ShowLogo(bool animated) {
    logo->SetActive(animated);
    logoBtn->SetActive(!animated);
    PlayButton->interactable = !animated;
    if (animated) Trigger(*logo, "Arrive");
}

void logoComing::OnCreate() {
    // The event names must match those set in the animation, or the play button would stay dead
    // after the logo's arrival.
    OnAnimationEvent(*this, "playSound", [this] { playSound(); });
    OnAnimationEvent(*this, "stopSound", [this] { stopSound(); });
    OnAnimationEvent(*this, "stopLogoAnimation", [this] { stopLogoAnimation(); });
}

void logoComing::playSound() {
    UISoundController::PlayLogoSound();
}

void logoComing::stopLogoAnimation() {
    StopAnimator(Object());
    HomeScreen::Instance->PlayButton->interactable = true;
    splasScreen::isGameStarted = true;
}

}  // namespace pellamora::Brastow
