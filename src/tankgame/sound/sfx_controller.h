// The sounds of the gameplay scene.
#pragma once

#include "engine/audio/audio_source.h"

namespace pellamora::Brastow {

// Effects by name. Each cuts the one before it; only "victory" has a source of its own.
class SFXController : public engine::Component {
public:
    static inline engine::Handle<engine::AudioSource> effectsSource;
    static inline engine::Handle<engine::AudioSource> victorySource;

    static void PlaySound(std::string_view source);
    static void StopSound();

private:
    void OnCreate() override;
};

// The surf round the island, under the game music.
class GameBgSoundController : public engine::Component {
public:
    static inline engine::Handle<engine::AudioSource> audioSource;

private:
    void OnStart() override;
};

// The jingle at the podium, and the home music's return.
class VictorySoundController : public engine::Component {
public:
    static inline engine::Handle<engine::AudioSource> audioSource;

    static void StopAudio();

private:
    void OnStart() override;
    void OnDestroy() override;
};

}  // namespace pellamora::Brastow
