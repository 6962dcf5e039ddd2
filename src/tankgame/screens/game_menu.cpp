/*
 * Runs the exit panel and the buttons over the board. ExitController works out the time scale
 * afresh in each update from the panel, the kind of game, the stored speed and the winner, so a
 * change to one of them needs no call of its own. GameButtons flips stored switches and redraws
 * its pictures from them; its speed button reaches the clock just through that stored value.
 */
#include "tankgame/screens/game_menu.h"

#include "core/app_settings.h"
#include "core/main_object.h"
#include "device/device.h"
#include "engine/input/input.h"
#include "publisher/ads/ad_loader.h"
#include "publisher/ads/native_exit.h"
#include "tankgame/play/game_controller.h"
#include "tankgame/play/game_link.h"
#include "tankgame/play/game_variables.h"
#include "tankgame/screens/transition_manager.h"
#include "tankgame/sound/sfx_controller.h"
#include "tankgame/sound/switches.h"
#include "tankgame/sound/ui_sound_controller.h"

namespace pellamora::Brastow {
namespace {

// With the flag cleared, FillAdSlot shows snlAd until the flag is set again.
void RequestFreshAd() {
    AdmobNativeExitLudo::nativeLoaded = false;
    if (AdmobNativeExitLudo::Instance) AdmobNativeExitLudo::Instance->OnShowNativeClicked();
}

}  // namespace

void ExitController::OnCreate() {
    Main::timeScaleOwner = this;
    exitPanel->SetActive(false);
}

void ExitController::OnUpdate() {
    if (Input().BackPressed()) OnBackKey();
    SetTimeScale();
}

// The time scale is shared by the whole program, so a paused or hurried game must not hand its 0
// or 2 to the next scene.
void ExitController::OnDestroy() {
    Time().scale = 1;
}

// An online game cannot stand still or hurry, since the other players' games do not.
void ExitController::SetTimeScale() {
    const bool local = !GameLink::Current().IsOnline();
    const bool hurried = local && !kNormalSpeedPref.IsOn() && !GameController::winningTeam;
    // An open panel wins over speed: a local game gets 0 with the panel open, else 2 when hurried,
    // else 1. A winner ends the hurry, and online the result is 1 even with the panel open.
    Time().scale = local && exitPanel->IsActive() ? 0 : hurried ? 2 : 1;
}

void ExitController::OnBackKey() {
    // A local game that has not started has nothing to lose, so the back key leaves without
    // asking. An online one gets the panel even then.
    if (!GameVariables::isGameStarted && !GameLink::Current().IsOnline()) {
        SetPanelShown(false);
        TransitionManager::instance->LoadNextScene(kHomeScene);
    } else if (exitPanel->IsActive()) {
        SetPanelShown(false);
    } else {
        showExitPanel();
    }
}

void ExitController::SetPanelShown(bool shown) {
    exitPanel->SetActive(shown);
    // Applied at once, so that the pause or its end does not wait for the next update.
    SetTimeScale();
}

void ExitController::showExitPanel() {
    SetPanelShown(true);
    FillAdSlot();
}

void ExitController::FillAdSlot() {
    const bool hasAd = AdmobNativeExitLudo::nativeLoaded;
    nativeAd_Panel->SetActive(hasAd);
    snlAd->SetActive(!hasAd);
    if (hasAd) {
        AdmobNativeExitLudo::Instance->ShowNativeAd();
    } else {
        RequestFreshAd();
    }
}

void ExitController::onYesClick() {
    GameLink::Current().Leave();
    UISoundController::ButtonSound();
    // Hiding the panel first also lifts the pause, so a local game does not go into the transition
    // at scale 0.
    SetPanelShown(false);
    AdMobAdLoader::ShowInterstitialAd();
    TransitionManager::instance->LoadNextScene(kHomeScene);
}

void ExitController::onNoClick() {
    UISoundController::ButtonSound();
    SetPanelShown(false);
    // Asks now, so that an ad may be there when the panel next opens.
    RequestFreshAd();
}

void ExitController::GotoMainGame() {
    device::Links().Open(AppSettings()["links"]["tolvane_store"].Text());
}

void GameButtons::MusicClicked() {
    UISoundController::ButtonSound();
    const bool on = kMusicPref.Flip();
    UISoundController::SwitchMusic(*UISoundController::gamePlaySource, on);
    UISoundController::SwitchMusic(*GameBgSoundController::audioSource, on);
    ShowStoredValues();
}

void GameButtons::SfxClicked() {
    UISoundController::ButtonSound();
    // Switching off also cuts a sound that is playing; switching on starts nothing.
    if (!kSfxPref.Flip()) SFXController::StopSound();
    ShowStoredValues();
}

void GameButtons::forwardClicked() {
    UISoundController::ButtonSound();
    kNormalSpeedPref.Flip();
    ShowStoredValues();
}

void GameButtons::ShowStoredValues() {
    MusicSprite->sprite = kMusicPref.IsOn() ? MusicOn : MusicOff;
    SfxSprite->sprite = kSfxPref.IsOn() ? SfxOn : SfxOff;
    forwardSprite->sprite = kNormalSpeedPref.IsOn() ? oneX : twoX;
}

}  // namespace pellamora::Brastow
