#pragma once

#include "core/prelude.h"
#include "engine/audio/audio_source.h"

namespace pellamora::Brastow {

// The sound object that lasts from the tank home until the tank game is left: both musics and the buttons.
class UISoundController : public Component {
public:
    static inline Handle<UISoundController> instance;
    static inline Handle<AudioSource> UISource;        // home music
    static inline Handle<AudioSource> audioSource;     // buttons and logo
    static inline Handle<AudioSource> gamePlaySource;  // game music

    static void ButtonSound() { PlayOnce("pallete"); }
    static void SettingsSound() { PlayOnce("setting button brastow new"); }
    static void PlayLogoSound() { PlayOnce("brastow title"); }
    static void PlayButtonSound() { PlayOnce("playbutton"); }
    static void PlaySwapSound() { PlayOnce("swap button2"); }
    static void MuteBgSound() {}

    // Unmutes and plays, or mutes and stops.
    static void SwitchMusic(AudioSource& source, bool on);
    // What each of the two scenes does as it starts.
    static void StartHomeMusic();
    static void StartGameMusic();

private:
    void OnCreate() override;
    void OnStart() override;
    void ChangedActiveScene(Scene& scene);
    static void PlayOnce(std::string_view resource);
};

}  // namespace pellamora::Brastow
