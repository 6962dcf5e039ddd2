/*
 * Slides the music and effects switches out from under the gear and back, and stores what they are
 * set to. SettingsClicked starts the gear, the tray and both switches together and takes no taps
 * until the switches arrive. buttonClosed tells which way the next press goes, and listening_
 * holds the back key off during the movement.
 */
#include "tankgame/screens/settings_controller.h"

#include "engine/animation/tween.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "tankgame/screens/home_screen.h"
#include "tankgame/sound/switches.h"
#include "tankgame/sound/ui_sound_controller.h"

namespace pellamora::Brastow {
namespace {

constexpr float kMoveSeconds = 0.6f;

constexpr float kGearDegrees = 180;

GameObject& IconOf(const ObjectRef& button) {
    return *button->Find("Icon");
}

}  // namespace

void SettingsController::OnStart() {
    buttonClosed = true;
    settingsButton_ = FindShown("Settings");
    musicButton_ = FindShown("Music");
    sfxButton_ = FindShown("SFX");
    settingsBg_ = FindShown("SettingsBg");
    // The music button's place serves both switches, so they gather at one point when closed.
    restPosition_ = musicButton_->transform.position;

    // Missing values are stored before anything below reads them.
    kMusicPref.StoreIfMissing();
    kSfxPref.StoreIfMissing();
    if (StoredMusicSwitch() == 0) UISoundController::SwitchMusic(*UISoundController::UISource, false);
    ShowStoredValues();
}

// Before the home screen, which would leave the game. The mode panel lies above the switches.
void SettingsController::OnUpdate() {
    // TakeBackPress stands last on purpose: it uses up the press, so it must not run while the
    // switches are in or the mode panel is open, when the home screen needs it.
    if (buttonClosed || HomeScreen::isSelectionLoaded || !Input().TakeBackPress()) return;
    // A press during the movement is used up but does nothing, so it neither reverses the slide
    // nor leaves the game.
    if (listening_) SettingsClicked();
}

void SettingsController::ShowStoredValues() {
    IconOf(musicButton_).Get<Image>()->sprite = kMusicPref.IsOn() ? musicOn : musicOff;
    IconOf(sfxButton_).Get<Image>()->sprite = kSfxPref.IsOn() ? sfxOn : sfxOff;
}

void SettingsController::SettingsClicked() {
    RemoveListeners();
    UISoundController::SettingsSound();
    Tweens()
        .RotateTo(IconOf(settingsButton_), buttonClosed ? -kGearDegrees : kGearDegrees, kMoveSeconds)
        .onEnd = [this] { ResetButton(); };
    Trigger(*settingsBg_, buttonClosed ? "Open" : "Close");
    // Counted in button heights below the rest position: for a height of 2, the switches stop 2.5
    // and 4.7 below it. Closing uses 0 and brings both back.
    MoveSwitch(*musicButton_, buttonClosed ? 1.25f : 0);
    MoveSwitch(*sfxButton_, buttonClosed ? 2.35f : 0);
    // Flipped last, as the lines above still need the old state to choose their direction.
    buttonClosed = !buttonClosed;
}

void SettingsController::MoveSwitch(GameObject& button, float heightsDown) {
    TweenMove(button, button.transform.position, restPosition_ - Vec2(0, heightsDown * button.Size().y),
              kMoveSeconds);
}

void SettingsController::TweenMove(GameObject& gameObj, Vec2 start, Vec2 end, float time) {
    gameObj.transform.position = {start, 0};
    // Both switches take the same time, so the second call to AddListeners merely repeats the
    // first.
    Tweens().MoveTo(gameObj, end, time, Ease::OutCubic).onEnd = [this] { AddListeners(); };
}

void SettingsController::MusicPressed() {
    UISoundController::ButtonSound();
    UISoundController::SwitchMusic(*UISoundController::UISource, kMusicPref.Flip());
    ShowStoredValues();
}

void SettingsController::SfxPressed() {
    UISoundController::ButtonSound();
    kSfxPref.Flip();
    ShowStoredValues();
}

void SettingsController::ResetButton() {
    IconOf(settingsButton_).transform.rotation = 0;
}

void SettingsController::SetListening(bool listening) {
    listening_ = listening;
    // The play button is locked along with the switches, so the mode panel cannot be opened while
    // they move.
    for (const ObjectRef& button :
         {settingsButton_, musicButton_, sfxButton_, ObjectRef(FindShown("PlayBtn"))}) {
        SetTappable(*button, listening);
    }
}

void SettingsBgController::OnCreate() {
    OnAnimationEvent(*this, "SetInitialBg", [this] { SetInitialBg(); });
    OnAnimationEvent(*this, "SetFinalBg", [this] { SetFinalBg(); });
}

}  // namespace pellamora::Brastow
