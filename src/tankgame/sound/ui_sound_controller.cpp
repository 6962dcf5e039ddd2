/*
 * Keeps one sound object across scenes and hands out its three sources as static handles. A scene
 * change decides which music runs, while SwitchMusic decides through mute whether it is heard. The
 * stored switch is read anew whenever a scene starts its music.
 */
#include "tankgame/sound/ui_sound_controller.h"

#include "engine/platform/platform.h"
#include "publisher/ads/ad_loader.h"
#include "tankgame/objects.h"
#include "tankgame/sound/audio_fade_controller.h"
#include "tankgame/sound/switches.h"

namespace pellamora::Brastow {

void UISoundController::OnCreate() {
    // A second copy removes itself before it touches the static sources or subscribes to anything.
    if (instance) return Object().Destroy();
    instance = this;
    Object().KeepAcrossScenes();
    const auto sources = Object().GetAllInChildren<AudioSource>();
    UISource = sources.at(0);
    audioSource = sources.at(1);
    gamePlaySource = sources.at(2);
    Scenes().activeSceneChanged.Subscribe(*this, &UISoundController::ChangedActiveScene);
    Platform().quitting.Subscribe(*this, [] { AdMobAdLoader::DestroyAllAds(); });
}

void UISoundController::OnStart() {
    // Keeps a second copy, whose OnCreate asked for its own removal, from stopping the first one's
    // music.
    if (instance.Get() != this) return;
    gamePlaySource->Stop();
    if (StoredMusicSwitch() == 1) StartRoutine(AudioFadeController::FadeIn(*UISource, 0.5f));
}

void UISoundController::ChangedActiveScene(Scene& scene) {
    // Plays without asking the switch: music that SwitchMusic turned off stays muted.
    const bool inGame = scene.Name() == kGameplayScene;
    (inGame ? UISource : gamePlaySource)->Stop();
    (inGame ? gamePlaySource : UISource)->Play();
}

void UISoundController::PlayOnce(std::string_view resource) {
    if (audioSource && EffectsAllowed())
        audioSource->PlayOneShot(AudioClip("tanks/" + std::string(resource)));
}

void UISoundController::SwitchMusic(AudioSource& source, bool on) {
    source.mute = !on;
    if (on) {
        source.Play();
    } else {
        source.Stop();
    }
}

void UISoundController::StartHomeMusic() {
    SwitchMusic(*gamePlaySource, false);
    SwitchMusic(*UISource, StoredMusicSwitch() != 0);
}

void UISoundController::StartGameMusic() {
    SwitchMusic(*UISource, false);
    SwitchMusic(*gamePlaySource, StoredMusicSwitch() != 0);
}

}  // namespace pellamora::Brastow
