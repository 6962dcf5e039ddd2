#pragma once

#include "engine/audio/audio_source.h"

namespace pellamora::Brastow {

// The sound object that lasts from the tank home until the tank game is left: both musics and the buttons.
class UISoundController : public engine::Component {
public:
    static inline engine::Handle<UISoundController> instance;
    static inline engine::Handle<engine::AudioSource> UISource;        // home music
    static inline engine::Handle<engine::AudioSource> audioSource;     // buttons and logo
    static inline engine::Handle<engine::AudioSource> gamePlaySource;  // game music

    static void ButtonSound() { PlayOnce("pallete"); }
    static void SettingsSound() { PlayOnce("setting button brastow new"); }
    static void PlayLogoSound() { PlayOnce("brastow title"); }
    static void PlayButtonSound() { PlayOnce("playbutton"); }
    static void PlaySwapSound() { PlayOnce("swap button2"); }
    static void MuteBgSound() {}

    // Unmutes and plays, or mutes and stops.
    static void SwitchMusic(engine::AudioSource& source, bool on);
    // What each of the two scenes does as it starts.
    static void StartHomeMusic();
    static void StartGameMusic();

private:
    void OnCreate() override;
    void OnStart() override;
    void ChangedActiveScene(engine::Scene& scene);
    static void PlayOnce(std::string_view resource);
};

}  // namespace pellamora::Brastow
