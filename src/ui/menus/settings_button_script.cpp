/*
 * Folds the music and sound buttons out from behind the settings button, and keeps their icons and
 * the audio in line with the stored choices. OnCreate measures the resting heights, which the two
 * fold methods then slide between. Taps and the first display both go through MSButtonHandler,
 * which stores a change, if there is one, before it sets the icon and the audio. Whether
 * panelSettings is active decides if a tap folds in or out.
 */
#include "ui/menus/settings_button_script.h"

#include "engine/animation/tween.h"
#include "engine/input/input.h"
#include "engine/storage/preferences.h"
#include "engine/ui/pointer_router.h"
#include "publisher/analytics/init_flurry.h"
#include "ui/audio/audio_manager.h"

namespace pellamora {
namespace {

// Used for the slides and for the delay before the panel is hidden, so that it does not vanish
// while the buttons still move.
constexpr float kFoldSeconds = 0.5f;

struct Setting {
    std::string_view toggleWord;
    std::string_view applyWord;
    std::string_view key;
    const char* analyticsParameter;
    void (AudioManager::*apply)(std::string_view);
};

constexpr Setting kMusic{"Music", "InitialStateM", "isMusicOn", "Music", &AudioManager::MusicOnOff};
constexpr Setting kSound{"Sound", "InitialStateS", "isSoundOn", "SFX", &AudioManager::SoundOnOff};

bool IsOn(const Setting& setting) {
    return Prefs().GetInt(setting.key) == 1;
}

// Changes only the stored value. The caller brings the icon and the audio into line afterwards.
void Toggle(const Setting& setting) {
    const bool on = !IsOn(setting);
    InitFlurry::LogFlurry("Settings Button Clicked", setting.analyticsParameter,
                          on ? "Turned On" : "Turned Off");
    Prefs().SetInt(setting.key, on ? 1 : 0);
}

void SlideTo(Button& button, float y, Ease ease) {
    Tweens().MoveTo(button.Object(), {button.Object().transform.position.x, y}, kFoldSeconds, ease);
}

}  // namespace

void SettingsButtonScript::OnCreate() {
    // The unfolded heights must be read before the buttons are moved onto the settings button, and
    // the folded height after it. In another order the two would be equal and nothing would slide.
    startPosYButtonMusicUnFolded_ = btnMusic->Object().transform.position.y;
    startPosYButtonSoundUnFolded_ = btnSound->Object().transform.position.y;
    btnMusic->Object().SetPosition(btnSettings->Object().Position());
    btnSound->Object().SetPosition(btnSettings->Object().Position());
    buttonsFoldedPosY_ = btnMusic->Object().transform.position.y;
}

void SettingsButtonScript::OnStart() {
    // The first run turns both settings on. The marker keeps later runs from overwriting the
    // player's choice.
    if (Prefs().GetInt("FirstPlay_SoundSettings") == 0) {
        for (const std::string_view key : {kMusic.key, kSound.key}) Prefs().SetInt(key, 1);
        Prefs().SetInt("FirstPlay_SoundSettings", 1);
    }
    MSButtonHandler(kMusic.applyWord, *btnMusic, musicOnSprite, musicOffSprite);
    MSButtonHandler(kSound.applyWord, *btnSound, soundOnSprite, soundOffSprite);
    btnSettings->OnClick(*this, &SettingsButtonScript::SettingsButtonClickHandler);
}

void SettingsButtonScript::OnUpdate() {
    if (!Input().PointerPressed() || !panelSettings->IsActive()) return;
    const PointerTarget* hit = PointerRouter::TargetAt(Input().PointerPosition(), &Object());
    // The three buttons have click handlers of their own. Without this exception a press on the
    // settings button would be handled twice, here and by its click.
    if (hit != btnSettings.Get() && hit != btnMusic.Get() && hit != btnSound.Get()) FoldIn(Ease::InBack);
}

void SettingsButtonScript::OnClick_Buttons(std::string_view str) {
    PlayButtonSound(AudioManager::btnClick);
    if (str == "music") MSButtonHandler(kMusic.toggleWord, *btnMusic, musicOnSprite, musicOffSprite);
    if (str == "sound") MSButtonHandler(kSound.toggleWord, *btnSound, soundOnSprite, soundOffSprite);
}

void SettingsButtonScript::SettingsButtonClickHandler() {
    PlayButtonSound(AudioManager::btnClick);
    panelSettings->IsActive() ? FoldIn(Ease::Linear) : FoldOut();
}

void SettingsButtonScript::MSButtonHandler(std::string_view strB, Button& button, const Sprite& onSprite,
                                           const Sprite& offSprite) {
    for (const Setting& setting : {kMusic, kSound}) {
        if (strB != setting.toggleWord && strB != setting.applyWord) continue;
        // The toggle comes first because the icon and the audio call both read the stored value
        // again. With music stored as 1, "Music" stores 0, shows the off sprite and passes
        // "turnoff"; "InitialStateM" leaves the 1 and passes "turnon".
        if (strB == setting.toggleWord) Toggle(setting);
        button.Object().Find("Icon")->Get<Image>()->sprite = IsOn(setting) ? onSprite : offSprite;
        std::invoke(setting.apply, *AudioManager::instance, IsOn(setting) ? "turnon" : "turnoff");
    }
}

void SettingsButtonScript::FoldOut() {
    // Two quick taps may have left a fold-in pending, which would hide the panel again.
    StopAllRoutines();
    panelSettings->SetActive(true);
    SlideTo(*btnMusic, startPosYButtonMusicUnFolded_, Ease::Linear);
    SlideTo(*btnSound, startPosYButtonSoundUnFolded_, Ease::Linear);
}

void SettingsButtonScript::FoldIn(Ease ease) {
    SlideTo(*btnMusic, buttonsFoldedPosY_, ease);
    SlideTo(*btnSound, buttonsFoldedPosY_, ease);
    // The panel stays active during the slide, so a tap in that time folds in again. With taps at
    // 0 and 0.3 seconds the panel hides at 0.5 and another hide is due at 0.8, which FoldOut
    // cancels if the panel is reopened in between.
    After(kFoldSeconds, [this] { panelSettings->SetActive(false); });
}

}  // namespace pellamora
