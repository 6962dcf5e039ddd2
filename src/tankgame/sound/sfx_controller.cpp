/*
 * Plays the gameplay scene's short effects, its surf and the podium jingle, each after asking the
 * stored switches. Effects are looked up by name in one table and go to one of two static sources,
 * which SFXController must have picked up before PlaySound is called. At the podium the game music
 * stops and the home music fades in.
 */
#include "tankgame/sound/sfx_controller.h"

#include "tankgame/sound/audio_fade_controller.h"
#include "tankgame/sound/switches.h"
#include "tankgame/sound/ui_sound_controller.h"

namespace pellamora::Brastow {
namespace {

constexpr std::pair<std::string_view, const char*> kEffects[]{
    {"dice", "tanks/dice sound"},
    {"back", "tanks/playbutton"},
    {"jump", "tanks/sludocharjump"},
    {"kill", "tanks/hit and disappear"},
    {"victory", "tanks/characterwin2"},
    {"TankHomeOpen", "tanks/metal door open"},
    {"TankHomeClose", "tanks/metal door close"},
    {"TankHomeReach", "tanks/tank home"},
    {"TankBlast", "tanks/tank blast"},
    {"TankMark", "tanks/target mark"},
    {"TankLock", "tanks/target lock"},
    {"TankFlag", "tanks/all tank home flag"},
    {"TankRun", "tanks/tank sound loop"},
    {"TankLogo", "tanks/brastow title"},
};

}  // namespace

void SFXController::OnCreate() {
    // The order of the sources decides their roles: the first is shared by the effects, the second
    // is for victory.
    const auto sources = Object().GetAllInChildren<AudioSource>();
    effectsSource = sources.at(0);
    victorySource = sources.at(1);
}

void SFXController::PlaySound(std::string_view source) {
    // With effects off this returns before the stop, so a sound already playing runs on. An
    // unknown name still cuts the current effect, but starts nothing.
    if (!EffectsAllowed()) return;
    StopSound();
    for (const auto& [name, clip] : kEffects) {
        if (name == source) (name == "victory" ? victorySource : effectsSource)->PlayOneShot(AudioClip(clip));
    }
}

void SFXController::StopSound() {
    effectsSource->Stop();
}

void GameBgSoundController::OnStart() {
    audioSource = Object().Get<AudioSource>();
    // The surf is also heard while the music switch was never stored; 0.2 gives a fade of one
    // second.
    if (StoredMusicSwitch(1) != 0) StartRoutine(AudioFadeController::FadeIn(*audioSource, 0.2f));
}

void VictorySoundController::OnStart() {
    audioSource = Object().Get<AudioSource>();
    // EffectsAllowed alone would also play the jingle while the app's switch was never stored.
    if (SoundStoredOn() && EffectsAllowed()) audioSource->PlayOneShot(AudioClip("tanks/confetti"));

    // The home music takes over from the game music, and is heard if that was.
    AudioSource& home = *UISoundController::UISource;
    home.Stop();
    home.mute = UISoundController::gamePlaySource->mute;
    UISoundController::gamePlaySource->Stop();
    StartRoutine(AudioFadeController::FadeIn(home, 1));
}

// A fade that ends with the scene would leave the home music quiet for good.
void VictorySoundController::OnDestroy() {
    if (UISoundController::UISource) UISoundController::UISource->volume = 1;
}

void VictorySoundController::StopAudio() {
    if (audioSource) audioSource->Stop();
}

}  // namespace pellamora::Brastow
